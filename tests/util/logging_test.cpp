/*
 * Follows log messages along two paths: from an ILoggable object into the log that the test
 * fixture holds, and from the engine log or the app itself to a remote service as form posts. The
 * remote tests set host and token before a start of the app, then read the posts that the fake
 * HTTP layer recorded under /inputs/.
 */
#include "util/logging.h"

#include "support/app_test.h"
#include "util/remote_logger.h"

namespace Vantle::Util {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Key;
using ::testing::Not;
using ::testing::Pair;

struct Base : ILoggable {};
struct Derived : Base {};

class LoggingTest : public Testing::AppTest {
protected:
    void ConfigureService() {
        config.Set("remoteLog.host", "logs.test");
        config.Set("remoteLog.token", "logSecret");
    }
    // Joins the values of the first two fields by position, so a record with level Log and message
    // Startup Time reads "Log Startup Time". A post with fewer than two fields makes at() throw.
    std::vector<std::string> Posted() const {
        std::vector<std::string> records;
        for (const auto& post : platform.http.To("/inputs/")) {
            records.push_back(post->request.fields.at(0).second + " " + post->request.fields.at(1).second);
        }
        return records;
    }
};

TEST_F(LoggingTest, OnlyErrorsPassWhileTheSwitchIsOffAndTheLineNamesTheRunTimeClass) {
    Derived derived;
    // The calls go through a Base reference, so "Derived" in the expected lines can only come from
    // the run-time type.
    Base& source = derived;
    for (const bool debug : {false, true}) {
        source._debug = debug;
        source.Log("A", "a");
        source.LogWarning("B");
        source.LogError("C", "c");
    }
    std::vector<std::string> lines;
    for (const LogMessage& message : log)
        lines.push_back(std::string(NameOf(message.level)) + ": " + message.text);
    // The first error is all that the round with _debug off leaves. The round with it on adds
    // three lines, and a warning without a message still ends in the arrow and a space.
    EXPECT_THAT(lines, ElementsAre("Error: Vantle -> Derived.C -> c", "Log: Vantle -> Derived.A -> a",
                                   "Warning: Vantle -> Derived.B -> ", "Error: Vantle -> Derived.C -> c"));
}

TEST_F(LoggingTest, NothingIsPostedUntilAServiceIsConfiguredAndThenOnlyExplicitRecords) {
    LaunchSignedIn();
    EXPECT_THAT(Posted(), ElementsAre());

    ConfigureService();
    platform.device.facts.platform = RuntimePlatform::IPhone;
    Restart();
    AwaitStartup();
    // Must not show up in Posted(): remoteLog.enable is not set here, so the explicit startup
    // record stands alone.
    EngineLog::Error("Broken");
    ASSERT_THAT(Posted(), ElementsAre("Log Startup Time"));
    const HttpFields& form = platform.http.To("/inputs/")[0]->request.fields;
    EXPECT_EQ(form.back().first, "Startup_Time");
    EXPECT_THAT(form, Contains(Pair("App_Operating_System", "ios")));
    EXPECT_THAT(form, Not(Contains(Key("Device_Name"))));
}

TEST_F(LoggingTest, WhenEnabledAllButInformationIsPostedAndAFailedPostIsForgotten) {
    ConfigureService();
    config.Set("remoteLog.enable", true);
    Launch();
    // Drops what the start has sent, so that at(0) below is the post for "Odd".
    platform.http.exchanges.clear();
    EngineLog::Write({LogLevel::Assert, "Odd", "somewhere"});
    EngineLog::Info("Fine");
    EngineLog::Warning("Careful");
    const auto post = platform.http.exchanges.at(0);
    post->Fail();
    Step();
    RemoteLogger::instance->setEnabled(false);
    EngineLog::Error("Unheard");

    // "Odd" appears once although its post failed, so there is no second attempt. "Fine" is held
    // back by its level and "Unheard" by the switch.
    EXPECT_THAT(Posted(), ElementsAre("Assert Odd", "Warning Careful"));
    EXPECT_EQ(post->request.url, "https://logs.test/inputs/logSecret/tag/qt");
    EXPECT_EQ(post->request.kind, HttpRequest::Kind::FormPost);
    // The comparison includes the order of the fields. On Android the device name is sent, unlike
    // on the iPhone above.
    EXPECT_EQ(post->request.fields, (HttpFields{{"LEVEL", "Assert"},
                                                {"Message", "Odd"},
                                                {"App_Identifier", "test.vantle"},
                                                {"App_Version", "1.20"},
                                                {"App_Build", "2740"},
                                                {"App_Version_Build", "1.20.2740"},
                                                {"App_Operating_System", "android"},
                                                {"App_Platform", "qt"},
                                                {"Device_Model", "Test model"},
                                                {"Device_Name", "Test phone"},
                                                {"Device_Type", "Handheld"},
                                                {"Operating_System", "Test system"},
                                                {"Operating_System_Family", "Other"},
                                                {"Stack_Trace", "somewhere"}}));
}

}  // namespace
}  // namespace Vantle::Util
