/*
 * Drives the web engine browser in a Qt Quick window against a local server and checks what it
 * reports about loads, messages, scripts, process ends and slides. Start has to come first in a
 * test: it creates the host, the browser and the page item, and turns the browser's events into
 * short texts in one list. Next waits for a number of these texts and empties the list, so a check
 * sees only what came since the last one. Next and Evaluate both wait through Await, which keeps
 * the main queue moving.
 */
#include "adapters/web_engine_browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>

#include "desktop_support/dev_server.h"
#include "desktop_support/waiting.h"
#include "platform/text.h"

namespace Vantle::Testing {
namespace {

using Desktop::WebEngineBrowser;
using testing::ElementsAre;

// The Loader creates the page only while the browser has a profile, so the item can be made before
// the page is.
constexpr auto PAGE_ALONE = R"(
    import QtQuick
    import "qrc:/qml/web"
    Loader { width: 300; height: 400; active: browser.profile !== null; sourceComponent: Page {} })";

class WebEngineBrowserTest : public testing::Test, public Tracked {
protected:
    void Start(Desktop::Options options = {}) {
        host.emplace(std::move(options));
        browser.emplace(*host);
        QQmlComponent component(host->window.engine());
        component.setData(PAGE_ALONE, QUrl("qrc:/test.qml"));
        // The caller owns what create returns. The setParentItem call below makes the window's
        // content item only the visual parent, so the unique_ptr remains the owner.
        view.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setParentItem(host->window.contentItem());
        host->window.show();

        // With the origin cut out, the expected texts hold for whatever address the server has.
        const auto note = [this](std::string event) { events.push_back(ReplaceAll(event, origin, "")); };
        browser->OnPageStarted.Add(*this, [note](const std::string& url) { note("started " + url); });
        browser->OnPageFinished.Add(*this, [note](int, const std::string& url) { note("finished " + url); });
        browser->OnPageError.Add(
            *this, [note](int status, const std::string&) { note(fmt::format("error {}", status)); });
        browser->OnContentProcessEnded.Add(*this, [note] { note("ended"); });
        browser->OnMessage.Add(*this, [note](const std::string& address, const std::string& sender) {
            note(address + " from " + sender);
        });
        browser->SetSwitches({true, true, true});
        browser->SetMessageScheme("app");
    }

    bool Await(const std::function<bool()>& condition) {
        return WaitFor([&] {
            // Work posted to the main queue runs when it is drained, so this has to happen before
            // each look at the condition.
            host->mainQueue.Drain();
            return condition();
        });
    }
    // The events since the last call, once there are that many.
    std::vector<std::string> Next(std::size_t count) {
        // Waits for at least count events but returns all of them, so a surplus event makes the
        // caller's ElementsAre fail. One that comes later shows up in the next call.
        EXPECT_TRUE(Await([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }
    void Open(const std::string& path) {
        browser->Load(origin + path);
        EXPECT_THAT(Next(2), ElementsAre("started " + path, "finished " + path));
    }
    // "code:data"
    std::string Evaluate(const std::string& script) { return Evaluate(script, origin); }
    std::string Evaluate(const std::string& script, const std::string& in) {
        const Pending<ScriptResult> result;
        browser->RunScript(script, in, result.Resolver());
        // The answer must not arrive inside RunScript itself, only once the event loop goes on.
        EXPECT_FALSE(result.done());
        // Code 0 with data 500 gives "0:500". A wait that runs out gives an empty text, which no
        // answer can equal because an answer has a colon.
        return Await([&] { return result.done(); }) ? result.value().resultCode + ":" + result.value().data
                                                    : "";
    }

    DevServer server;
    const std::string origin = "http://" + server.address();
    std::vector<std::string> events;
    // Members are destroyed in reverse order: the view first, then the browser, then the host it
    // was built on.
    std::optional<Desktop::Host> host;
    std::optional<WebEngineBrowser> browser;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(WebEngineBrowserTest, ScriptsAnswerWithCodeAndDataAndRunOnlyInTheirOrigin) {
    Start();
    browser->setUserAgent(browser->userAgent() + " Word");
    Open("/terms?layer=%23art");

    // These lines show the codes: 0 carries the value, with an object as JSON and undefined as
    // nothing, 1 an exception and 3 a script that does not parse. Code 2, further down, refuses a
    // page of another origin.
    EXPECT_EQ(Evaluate("window.absent ? 1 : 500;"), "0:500");
    EXPECT_EQ(Evaluate("undefined"), "0:");
    EXPECT_EQ(Evaluate("({a: 'ä'})"), "0:{\"a\":\"ä\"}");
    EXPECT_EQ(Evaluate("/Chrome.* Word$/.test(navigator.userAgent)"), "0:true");
    EXPECT_THAT(Evaluate("absent()"), testing::StartsWith("1:ReferenceError"));
    EXPECT_THAT(Evaluate("(("), testing::StartsWith("3:"));

    EXPECT_THAT(Evaluate("window.leak = 1", "http://other.test"), testing::StartsWith("2:"));
    // The address has changed, and the old page is still there when the script arrives.
    browser->noteAddress(QUrl("http://other.test/"));
    // The noted address now agrees with the requested origin, so comparing those two would let the
    // script run. The 2 has to come from looking at the page that is really loaded.
    EXPECT_THAT(Evaluate("window.leak = 1", "http://other.test"), testing::StartsWith("2:"));
    browser->noteAddress(QUrl(QString::fromStdString(origin)));
    // Empty data means window.leak is undefined, so neither of the refused scripts ran.
    EXPECT_EQ(Evaluate("window.leak"), "0:");
}

TEST_F(WebEngineBrowserTest, MessagesArriveExactlyAndNeitherTheyNorRoutesCountAsLoads) {
    Start();
    Open("/terms");
    // pushState changes the path without a load, and both messages name the new path as their
    // sender. The second assignment must not swallow the first, and %26 has to arrive still
    // encoded.
    Evaluate(
        "(history.pushState(null, '', '/privacy'), location.href = 'app://autoLoginSuccess',"
        " location.href = 'app://openUrl?url=A%26b')");
    EXPECT_THAT(Next(2),
                ElementsAre("app://autoLoginSuccess from /privacy", "app://openUrl?url=A%26b from /privacy"));
    // Open expects exactly two events, so a load counted for the route or a message would show
    // here. The repeat checks that the same address is reported again.
    Open("/terms");
    Open("/terms");
}

TEST_F(WebEngineBrowserTest, AForeignFrameCannotSpeakForThePageAroundIt) {
    Start();
    Open("/terms");
    // Without allow-same-origin the frame has an opaque origin, yet it may navigate the top
    // window. It tries a message through the page and one through itself, and the postMessage
    // between them tells the page that its script ran.
    Evaluate(R"((() => {
        addEventListener('message', () => window.tried = true);
        const frame = document.createElement('iframe');
        frame.sandbox = 'allow-scripts allow-top-navigation';
        frame.srcdoc = `<script>top.location = 'app://logout'; top.postMessage(0, '*'); location = 'app://close'</script>`;
        document.documentElement.append(frame);
    })())");
    ASSERT_TRUE(Await([&] { return Evaluate("window.tried") == "0:true"; }));
    // A message from the page itself serves as a marker. Next returns everything collected so far,
    // so a message from the frame would stand beside it.
    Evaluate("location.href = 'app://last'");
    EXPECT_THAT(Next(1), ElementsAre("app://last from /terms"));
}

TEST_F(WebEngineBrowserTest, ReportsFailedLoadsAndTheEndOfItsProcess) {
    Start();
    browser->Load(origin + "/api/nothing");
    EXPECT_THAT(Next(2), ElementsAre("started /api/nothing", "error 404"));
    server.Stop();
    browser->Load(origin + "/terms");
    // Without a server there is no HTTP status, and the error carries a negative number instead.
    EXPECT_THAT(Next(2), ElementsAre("started /terms", "error -102"));
    // The origin was fixed at construction, so the server has to come back at the same address for
    // Open to work.
    server.Start();
    Open("/terms");

    const Pending<ScriptResult> endless;
    // The loop never ends, so this script is certain to be unanswered when the process is killed.
    browser->RunScript("(() => { for (;;); })()", origin, endless.Resolver());
    const int process = view->findChild<QQuickItem*>("page")->property("renderProcessPid").toInt();
    // Given 0, kill would signal the test's own process group, so the number is checked first.
    ASSERT_GT(process, 0);
    kill(process, SIGKILL);
    EXPECT_THAT(Next(1), ElementsAre("ended"));
    ASSERT_TRUE(Await([&] { return endless.done(); }));
    // A dead process cannot answer, so the browser has to settle the pending script itself.
    EXPECT_EQ(endless.value().resultCode, WebEngineBrowser::NO_ANSWER);
    browser->Reload();
    EXPECT_THAT(Next(2), ElementsAre("started /terms", "finished /terms"));
}

TEST_F(WebEngineBrowserTest, AHiddenPageOutlivesItsProcessAgainAndAgain) {
    Start();
    Open("/terms");
    view->setVisible(false);
    for (int round = 0; round < 2; ++round) {
        // Read anew in each round, because the reload has brought a new process. The second round
        // shows that recovering once does not use up the ability.
        const int process = view->findChild<QQuickItem*>("page")->property("renderProcessPid").toInt();
        ASSERT_GT(process, 0);
        kill(process, SIGKILL);
        EXPECT_THAT(Next(1), ElementsAre("ended"));
        browser->Reload();
        EXPECT_THAT(Next(2), ElementsAre("started /terms", "finished /terms"));
    }
}

TEST_F(WebEngineBrowserTest, EverySlideThatBeganEndsOnceAlsoWhenItIsTurnedAround) {
    Start();
    const auto note = [this](std::string event) { return [this, event] { events.push_back(event); }; };
    // The browser starts out hidden, so there is nothing to slide: Hide returns false and its
    // callback must not run. A "never" would turn up in the list checked next.
    EXPECT_FALSE(browser->Hide(SlideEdge::Top, 0.1, note("never")));
    EXPECT_TRUE(browser->Show(SlideEdge::Top, 60, note("shown")));
    // Turns round a slide that had been given 60, long before its end. Its callback still has to
    // run, once and ahead of the one for Hide.
    EXPECT_TRUE(browser->Hide(SlideEdge::Top, 0.1, note("hidden")));
    EXPECT_THAT(Next(2), ElementsAre("shown", "hidden"));
    EXPECT_EQ(browser->presence(), 0);
    EXPECT_TRUE(browser->Show(SlideEdge::None, 0.1, note("shown")));
    EXPECT_THAT(Next(1), ElementsAre("shown"));
    EXPECT_EQ(browser->presence(), 1);
}

// Chromium reads the switch once per process, so each case needs a process of its own.
class RemoteDebuggingTest : public WebEngineBrowserTest, public testing::WithParamInterface<bool> {};

TEST_P(RemoteDebuggingTest, ListensOnlyInTheDevelopmentEnvironment) {
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "Run it alone, as ctest does";
    // Listening without a port number lets the system pick a free one. The probe closes when the
    // lambda returns, which leaves the port to the browser.
    const quint16 port = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }();
    // Set in both cases, so the run outside development shows that the variable alone does not
    // open the port.
    qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray::number(port));
    Desktop::Options options;
    options.development = GetParam();
    options.config.Set("web.remoteDebuggingPort", port);
    Start(std::move(options));
    Open("/terms");

    QTcpSocket debugger;
    debugger.connectToHost(QHostAddress::LocalHost, port);
    // The parameter is also the expected result: a connection in development, none otherwise.
    EXPECT_EQ(debugger.waitForConnected(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Environments, RemoteDebuggingTest, testing::Bool());

}  // namespace
}  // namespace Vantle::Testing
