/*
 * Follows invitation links and a tapped notification into the app, to the page they open and to
 * what the server then holds. Links arrive with the launch itself, as an event of the platform, or
 * from a later launch that hands its link over and ends. Account() reads the user's entry from the
 * server, so the tests can check the effect there and not just the page. Several tests also check
 * that the tokens in the links stay out of the log.
 */
#include <fstream>

#include "desktop_platform.h"
#include "desktop_support/child_process.h"
#include "desktop_support/journey.h"
#include "platform/crypto.h"
#include "upload/upload_spooler.h"

namespace Vantle::Testing {
namespace {

using ::testing::HasSubstr;

class InvitationJourney : public Journey {
protected:
    // Asks the server anew on each call, so it can be polled in a wait. Throws when the user is
    // not there, so it is of use only once the account exists.
    Json Account() {
        const Json state = server.State();
        for (const Json& user : state.at("users")) {
            if (user.at("username") == USER_NAME) return user;
        }
        throw std::runtime_error("The server does not know the user");
    }
};

TEST_F(InvitationJourney, ALinkThatLaunchesTheAppJoinsAGroupAndALaterOneMakesAFriend) {
    LaunchSignedIn({"--verbose", "--open", "vantle://joinlayer?token=j0inNow"});
    AwaitPage("layers-join");
    Screenshot("invitation-group");
    ClickInPage("#join");
    ClickInPage("#show-layer");
    AwaitPageClosed();
    EXPECT_THAT(JsonText(Account().at("layers")), HasSubstr("group-explorers"));

    // The account may have friends already, so the test compares with the count from before.
    const auto friendsBefore = Account().at("friends").size();
    app->platform().device.OnLinkActivated.Raise("vantle://befriend?token=fr1endMe");
    AwaitPage("befriend");
    ClickInPage("#befriend");
    AwaitInPage("document.querySelector('#open-chat')");
    EXPECT_EQ(Account().at("friends").size(), friendsBefore + 1);

    // Counts cannot be negative, so a sum of 0 means that neither token was logged, even with
    // --verbose.
    EXPECT_EQ(Logged("j0inNow") + Logged("fr1endMe"), 0);
}

TEST_F(InvitationJourney, ALaterLaunchOnTheSameFolderHandsItsLinkToTheRunningAppAndEnds) {
    using namespace Networking;
    LaunchSignedIn({"--verbose"});
    // A capture on its way up, which a second app on the folder would send as well.
    server.Control("uploads", {{"bytesPerSecond", 20}});
    const auto job = std::make_shared<UploadJob>();
    job->entityId = server.Control("insert-spot", {{"creatorId", userId}, {"lat", 10}, {"lon", 10}}).at("id");
    job->contentId = "content1";
    job->fileName = "photo.png";
    job->contentType = "image";
    job->mimeType = "image/png";
    // At 20 bytes a second, 4096 bytes take about 205 seconds, so the upload is still under way
    // when the later launch comes.
    const std::string bytes = RandomBytes(4096);
    // The file has to be in the data folder before the job that names it is queued.
    std::ofstream(DataPath(job->fileName)) << bytes;
    UploadSpooler::instance->Enqueue(job);
    Await("the upload to begin", [&] { return server.State()["uploadsInProgress"] == 1; });

    Flags command = StandardFlags();
    command.insert(command.begin(), VANTLE_BINARY_DIR "/bin/vantle");
    command.insert(command.end(), {"--verbose", "--open", "vantle://joinlayer?token=j0inNow"});
    ChildProcess later(command);
    Await("the later launch to end", [&] { return !later.Running(); });
    EXPECT_EQ(later.finished().exitCode, 0) << later.finished().errors;
    EXPECT_EQ(later.finished().errors, "") << "it ran no app of its own";
    AwaitPage("layers-join");

    // No rate is given this time, so that the upload can finish within the wait.
    server.Control("uploads");
    Await("the end of the upload", [&] {
        return UploadSpooler::instance->state() == SpoolState::Idle &&
               app->platform().files.Read(DataPath("upload-jobs.json")) == "[]";
    });
    const Json stored = server.State().at("mediaObjects");
    // One object shows that the capture was not sent twice, and the hash that it arrived whole.
    // The assertion stops the test before stored[0] is read from an empty list.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("sha256"), Sha256Hex(bytes));
    EXPECT_EQ(Logged("j0inNow"), 0);
}

TEST_F(InvitationJourney, ALinkWaitsForAServerThatIsAwayAndAWrongTokenShowsAnError) {
    StoreSession();
    server.Control("refuse");
    Launch({"--verbose", "--permissions=grant", "--open", "vantle://joinlayer?token=expired"});
    // The server is let back only once the link is known to wait; otherwise login might finish
    // first and the test would prove nothing.
    Await("the link to wait", [&] { return Logged("waiting for login to finish") > 0; });
    server.Control("accept");
    AwaitPage("error");
    Screenshot("invitation-wrong-token");
    ClickInPage("#close");
    AwaitPageClosed();
}

TEST_F(InvitationJourney, TheDeviceRegistersForPushAndATappedNotificationOpensItsPage) {
    LaunchSignedIn({"--platform=ios"});
    Await("the push token", [&] { return !Account().at("pushTokens").empty(); });
    EXPECT_EQ(JsonText(Account().at("pushTokens")), R"([{"type":"apn","app":"app.vantle"}])");

    // The notification's id is one the server need not know; the page has to open all the same.
    app->platform().push.OnClicked.Raise({"News", {{"_id", "unknown"}}});
    AwaitPage("notifications");
    Await("the badge", [&] { return window().title().startsWith("Vantle ("); });
}

}  // namespace
}  // namespace Vantle::Testing
