// The real client, over a real socket, against the development server.
#include "adapters/qt_web_sockets.h"
#include "desktop_support/dev_server.h"
#include "desktop_support/waiting.h"
#include "net/network_connection_manager.h"
#include "scene/sections.h"
#include "support/app_test.h"

namespace Vantle::Networking {
namespace {

using Ostrel::DDP::DdpAccount;

// The sockets are declared before the ports because PortsOf is handed this object while it is
// still being built.
struct PlatformWithRealSockets : Testing::FakePlatform {
    Desktop::QtWebSockets webSockets{mainQueue};
    Ports ports = PortsOf(*this);
};

class ServerLinkTest : public Testing::SceneTest {
protected:
    ServerLinkTest() {
        SceneConfig config;
        config.Set("network.environment", "development");
        config.Set("network.officeServer", server.address());
        // Replaces the fixture's scene with one on real sockets but keeps the fixture's clocks, so
        // the network is real while Step still decides how much time passes for the client.
        scene.emplace(real.ports, platform.loop.clocks);
        Sections::BuildNetwork(*scene, config);
        scene->Begin();

        network().OnDisconnected.Add(*this, [this] { ++losses; });
        network().OnClosed.Add(*this, [this] { ++normalClosures; });
        account().OnLoggedIn.Add(*this, [this](DdpAccount&) { ++signIns; });
        // After a reconnect the session is resumed with the stored token, which raises signIns
        // again. The tests use that as the sign that the link is back. On the first connection
        // nobody is logged in and nothing happens. The handlers are added before Connect so that
        // they miss no event.
        network().OnConnected.Add(*this, [this] {
            if (account().isLogged) network().StartRoutine(account().ResumeSession(account().token));
        });
        network().Connect();
    }

    NetworkConnectionManager& network() const { return *NetworkConnectionManager::instance; }
    DdpAccount& account() const { return *network().ddp->account; }
    bool HasSpot(const std::string& id) const {
        return network().localDB->GetCollection<JsonObjectCollection>("spots")->documents.contains(id);
    }

    // Runs one frame before each look at the condition, since the client advances only through
    // Step. Giving up throws, which ends the whole test even from inside a helper, whereas a
    // failed ASSERT would only leave the helper.
    void Await(const std::string& what, const std::function<bool()>& condition,
               double frameSeconds = FRAME_SECONDS) {
        const auto stepped = [&] {
            Step(frameSeconds);
            return condition();
        };
        if (!Testing::WaitFor(stepped)) throw std::runtime_error("Gave up waiting for " + what);
    }
    void AwaitSignIn() {
        // The count is taken when the wait begins, so an earlier sign-in does not satisfy it.
        Await("a sign-in", [&, before = signIns] { return signIns > before; });
    }
    void RegisterAndSubscribe() {
        network().StartRoutine(account().CreateUserAndLogin("ana", "ana@example.invalid", "correct horse"));
        AwaitSignIn();
        Subscribe();
    }
    void Subscribe() {
        const Json position = {{"type", "Point"}, {"coordinates", Json::array({"13.4", "52.5"})}};
        spots =
            network().Subscribe("spots:spotsNearby", {Json{{"client", "vantle"}, {"position", position}}});
        // In DDP, ready follows the first batch of documents, so HasSpot can be asked right after
        // this wait.
        Await("the subscription", [&] { return spots->isReady; });
    }
    // Adds a spot on the server and waits for it to arrive unasked, which proves that the
    // subscription is live.
    void AwaitNewSpot(const std::string& id) {
        server.Control("insert-spot", {{"id", id}, {"north", 5}});
        Await("the spot " + id, [&] { return HasSpot(id); });
    }
    std::shared_ptr<MethodCall> CheckVersion() {
        return network().Call("application:checkVersion", {Json{{"version", "1.20"}}});
    }

    Testing::DevServer server;
    PlatformWithRealSockets real;
    std::shared_ptr<Subscription> spots;
    int losses = 0, normalClosures = 0, signIns = 0;
};

TEST_F(ServerLinkTest, RegistersSignsOutAndSignsInAgain) {
    RegisterAndSubscribe();
    EXPECT_TRUE(HasSpot("seed-sunrise"));
    const std::string userId = account().userId;
    network().StartRoutine(account().Logout());
    Await("the sign-out", [&] { return !account().isLogged; });

    network().StartRoutine(account().Login("ana", "wrong horse"));
    // A wrong password shows up as an error on the account and not as an exception. The next login
    // uses the e-mail address instead of the name and must lead to the same user.
    Await("the refusal", [&] { return account().error.has_value(); });
    EXPECT_FALSE(account().isLogged);
    network().StartRoutine(account().Login("ana@example.invalid", "correct horse"));
    AwaitSignIn();
    EXPECT_EQ(account().userId, userId);
    EXPECT_GT(account().tokenExpiration, std::chrono::system_clock::now());
}

TEST_F(ServerLinkTest, CallsAndSubscriptionsSurviveADropAResetAndARestart) {
    RegisterAndSubscribe();
    for (const std::string fault : {"drop", "reset", "restart"}) {
        SCOPED_TRACE(fault);
        // Stalling first keeps the call unanswered until the link breaks. If the server were
        // released before the drop, the answer could come over the old connection and the test
        // would prove nothing.
        server.Control("stall");
        const auto call = CheckVersion();
        if (fault == "restart") {
            server.Stop();
            // One loss comes from the stop itself. Waiting for three means that attempts to
            // reconnect have failed as well.
            Await("a refused reconnect", [&, before = losses] { return losses >= before + 3; });
            server.Start();
        } else {
            server.Control("drop", {{"reset", fault == "reset"}});
            server.Control("unstall");
        }
        AwaitSignIn();
        // No new call and no new subscription was made, so the client has to have repeated both by
        // itself. The result must be there by the time the sign-in is done.
        EXPECT_TRUE(call->hasResult && !call->error);
        EXPECT_TRUE(HasSpot("seed-sunrise"));
        AwaitNewSpot("after-" + fault);
    }
    EXPECT_EQ(normalClosures, 0);
}

TEST_F(ServerLinkTest, AStalledLinkIsGivenUpAndAReliableCallStillGetsThrough) {
    RegisterAndSubscribe();
    server.Control("stall");
    int answers = 0;
    network().CallReliable([&](const MethodCall& call) { answers += !call.error; }, false,
                           "application:checkVersion", {Json{{"version", "1.20"}}});
    // Frames of half a second make the client's clock run ahead, so its timeout is reached without
    // really waiting that long.
    Await(
        "the watchdog", [&] { return losses > 0; }, /*frameSeconds=*/0.5);
    EXPECT_EQ(Logged("DDP timeout reached"), 1);

    server.Control("unstall");
    AwaitSignIn();
    Await("the answer", [&] { return answers > 0; });
    // The call may have to be sent again after the reconnect, but its callback must run only once.
    EXPECT_EQ(answers, 1);
}

TEST_F(ServerLinkTest, AfterANormalClosureTheClientHasToSubscribeAgain) {
    RegisterAndSubscribe();
    server.Control("close");
    AwaitSignIn();
    // A normal closure is counted by both events, whereas the faults in the test above raise only
    // losses.
    EXPECT_EQ(std::pair(losses, normalClosures), std::pair(1, 1));

    server.Control("insert-spot", {{"id", "unseen"}, {"north", 5}});
    // The answer to a later call on the same connection shows that a message about the spot would
    // have had time to arrive. Without this round trip, its absence would mean little.
    const auto roundTrip = CheckVersion();
    Await("a round trip", [&] { return roundTrip->hasResult; });
    EXPECT_FALSE(HasSpot("unseen"));
    Subscribe();
    EXPECT_TRUE(HasSpot("unseen"));
}

}  // namespace
}  // namespace Vantle::Networking
