/*
 * Runs the connection manager against a fake server on simulated time and checks addresses, pings,
 * reconnects and reliable calls. Configuration is read while the scene is built, so tests set it
 * before Build() or Connect(). Afterwards they drop, stall or refuse the link, and judge the
 * result by the events and answers recorded in the fixture and by the number of sockets opened.
 */
#include "net/network_connection_manager.h"

#include "scene/sections.h"
#include "support/app_test.h"

namespace Vantle::Networking {
namespace {

using Testing::AppTest;
using testing::ElementsAre;

// The network section alone, so that all traffic is the test's own.
class NetworkTest : public AppTest {
protected:
    NetworkConnectionManager& network() const { return *NetworkConnectionManager::instance; }
    // Counts every socket opened so far, dropped ones included, so growth means a new attempt.
    std::size_t sockets() const { return platform.webSockets.peers.size(); }

    // Replaces any earlier scene, which lets one test build several times. The listeners belong to
    // the new manager and have to be added again.
    void Build() {
        scene.emplace(platform.ports, platform.loop.clocks);
        Sections::BuildNetwork(*scene, config);
        scene->Begin();
        network().OnDisconnected.Add(*this, [this] { events.push_back("disconnected"); });
        network().OnClosed.Add(*this, [this] { events.push_back("closed"); });
    }
    void Connect() {
        Build();
        network().Connect();
        AwaitLink();
    }
    void AwaitLink() {
        ASSERT_TRUE(RunUntil([&] { return network().connected(); }));
    }
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = scene->appSeconds();
        EXPECT_TRUE(RunUntil(condition));
        return scene->appSeconds() - start;
    }
    double SecondsUntilNextSocket() {
        // The count is captured before time moves on, so a socket that opens in the very next
        // frame is noticed.
        return SecondsUntil([&, before = sockets()] { return sockets() > before; });
    }
    // An error followed by the close, which together must raise a single disconnect.
    void DropAsTheAdapterReportsIt() {
        server.socket().Fail("The connection was closed unexpectedly");
        server.Drop();
    }
    RequestHandle CallReliable(bool requireLogin) {
        const auto note = [this](const MethodCall& call) {
            answers.push_back(call.error ? call.error->reason : call.id);
        };
        return network().CallReliable(note, requireLogin, "m", {1});
    }

    // Time advances in frames, so a measured delay can be off by a frame or two.
    static constexpr double SLACK = 2.5 * FRAME_SECONDS;
    std::vector<std::string> events, answers;
};

// Each row holds client, environment, development location and the two expected addresses. The
// development location matters only in the development environment: production with "home" still
// gets the public address. Only the home server goes without TLS.
TEST_F(NetworkTest, DerivesItsAddressesFromEditionAndEnvironment) {
    config.Set("network.homeServer", "home.test:81");
    const std::vector<std::array<std::string, 5>> cases{
        {"vantle", "production", "home", "https://app.vantle.invalid", "wss://app.vantle.invalid"},
        {"tarrowmere", "staging", "office", "https://staging.tarrowmere.invalid",
         "wss://staging.tarrowmere.invalid"},
        {"vantle", "hackathon", "office", "https://hackathon.vantle.invalid",
         "wss://hackathon.vantle.invalid"},
        {"vantle", "development", "home", "http://home.test:81", "ws://home.test:81"},
        {"tarrowmere", "development", "tunnel", "https://tunnel.invalid", "wss://tunnel.invalid"},
    };
    for (const auto& [client, environment, location, baseUrl, socketUrl] : cases) {
        config.Set("network.client", client);
        config.Set("network.environment", environment);
        config.Set("network.developmentLocation", location);
        Build();
        EXPECT_EQ(network().baseUrl, baseUrl);
        EXPECT_EQ(network().ddp->endpoint, socketUrl + "/websocket");
        EXPECT_EQ(network().clientConfig->clientName(), client);
    }
}

TEST_F(NetworkTest, PingsKeepTheLinkUpAndSilenceEndsIt) {
    Connect();
    Run(61);
    // One ping every three seconds makes 20 in 61 seconds.
    EXPECT_EQ(std::ranges::count(server.socket().sent, R"({"msg":"ping"})"), 20);
    EXPECT_THAT(events, testing::IsEmpty());

    server.stalled = true;
    // This last message restarts the count of silence, so the 30 seconds are measured from here.
    server.Send({{"msg", "pong"}});
    const double silence = SecondsUntil([&] { return !events.empty(); });
    EXPECT_TRUE(silence > 30 && silence <= 31 + SLACK) << silence;
    EXPECT_EQ(Logged("DDP timeout reached: 31>30. Close DDP connection."), 1);
    EXPECT_NEAR(SecondsUntilNextSocket(), 2, SLACK);
    EXPECT_EQ(events.back(), "closed");
    server.stalled = false;
    AwaitLink();
}

// 100 quiet seconds would far exceed the 30 second limit that applies when pings are sent.
TEST_F(NetworkTest, WithoutPingsAQuietLinkStaysUpAlsoAfterAReconnect) {
    config.Set("network.sendPings", false);
    Connect();
    DropAsTheAdapterReportsIt();
    Run(100);
    EXPECT_THAT(events, ElementsAre("disconnected"));
    EXPECT_TRUE(network().connected());
}

TEST_F(NetworkTest, RetriesEveryTwoSecondsEvenWhenAListenerFails) {
    Connect();
    network().OnDisconnected.Add(*this, [] { throw std::runtime_error("listener"); });
    server.accepting = false;
    server.Drop();
    for (int attempt = 0; attempt < 40; ++attempt) ASSERT_NEAR(SecondsUntilNextSocket(), 2, SLACK);
    server.accepting = true;
    AwaitLink();
    // One exception for the drop and one for each of 39 refused sockets; the 40th opens once the
    // server accepts again.
    EXPECT_EQ(TakeExceptions(), 40);
}

TEST_F(NetworkTest, StaysDownWithoutAutoReconnect) {
    config.Set("network.autoReconnect", false);
    Connect();
    server.Drop();
    Run(60);
    EXPECT_EQ(sockets(), 1u);
}

// The immediate retry is granted once. A drop right after the link is back waits the usual 2
// seconds, which keeps a failing server from being hammered.
TEST_F(NetworkTest, ResumesAtOnceAfterADropButNotAfterOneRightBehindIt) {
    Connect();
    DropAsTheAdapterReportsIt();
    EXPECT_LT(SecondsUntilNextSocket(), SLACK);
    AwaitLink();
    DropAsTheAdapterReportsIt();
    EXPECT_NEAR(SecondsUntilNextSocket(), 2, SLACK);
}

TEST_F(NetworkTest, AReliableCallRepeatsUntilItsFirstAnswerAndReportsOnce) {
    Connect();
    CallReliable(false);
    Run(7);
    ASSERT_EQ(server.calls.size(), 2u);
    EXPECT_EQ(server.calls[1].params, Json::array({1}));
    // An error counts as an answer too. It ends the repetition, and the later success of the
    // second attempt goes unreported.
    server.ReplyError(server.calls[0], 500, "Busy");
    server.Reply(server.calls[1]);
    Step();
    EXPECT_THAT(answers, ElementsAre("Busy"));
    Run(20);
    EXPECT_EQ(server.calls.size(), 2u);
}

TEST_F(NetworkTest, AReliableCallWaitsForTheLinkAndIfAskedForTheSignIn) {
    config.Set("verbose", true);
    server.Answer("m", nullptr);
    Build();
    CallReliable(false);
    CallReliable(true);
    Run(6);
    // Two calls deferred twice each. Once connected, only the call that needs a sign-in goes on
    // being deferred.
    EXPECT_EQ(Logged("Deferring m (Connected: False, Logged-in: False)"), 4);
    network().Connect();
    Run(10);
    EXPECT_THAT(answers, ElementsAre("0"));
    EXPECT_EQ(Logged("Deferring m (Connected: True, Logged-in: False)"), 2);
}

// The call is already sent when it is cancelled, so the server sees it once, but its late reply
// must not reach the callback.
TEST_F(NetworkTest, ACancelledReliableCallIsNeitherRepeatedNorReported) {
    Connect();
    CallReliable(false).Cancel();
    Run(20);
    ASSERT_EQ(server.calls.size(), 1u);
    server.Reply(server.calls[0]);
    Step();
    EXPECT_THAT(answers, testing::IsEmpty());
}

}  // namespace
}  // namespace Vantle::Networking
