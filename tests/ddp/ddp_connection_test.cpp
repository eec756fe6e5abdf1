/*
 * Pins down the client's side of the DDP protocol, word for word: the handshake, the order and
 * repetition of calls and subscriptions, and the handling of replies. Tests queue work, open or
 * lose the fake socket, and compare the text sent afterwards. How a link ends decides what
 * survives: an abnormal loss, a replaced socket or a pause keeps the open work and the session,
 * while a normal closure of an open link drops both. The last tests feed in broken messages and
 * search the log for secrets.
 */
#include "connection_fixture.h"

namespace Ostrel::DDP {
namespace {

using DdpConnectionTest = ConnectionFixture;
using enum ConnectionState;

constexpr auto CONNECT = R"({"msg":"connect","version":"1","support":["1"]})";
// The session from the last "connected" is offered again, which asks the server to take it up.
constexpr auto RECONNECT = R"({"msg":"connect","session":"s1","version":"1","support":["1"]})";

std::string Sub(const Subscription& subscription, const std::string& params = "") {
    // The parameters come with their leading comma, so that leaving them out leaves out the whole
    // member.
    return R"({"msg":"sub","id":")" + subscription.id + R"(","name":")" + subscription.name + '"' + params +
           "}";
}

std::string Unsub(const Subscription& subscription) {
    return R"({"msg":"unsub","id":")" + subscription.id + R"("})";
}

std::string Method(const std::string& name, int id) {
    return R"({"msg":"method","method":")" + name + R"(","id":")" + std::to_string(id) + R"("})";
}

TEST_F(DdpConnectionTest, SendsStoredWorkAfterConnectAndLateWorkOnceConnected) {
    connection.Call("first", {"text", {{"b", 1}, {"a", 2}}});
    connection.Call("second");
    const auto older = connection.Subscribe("spots", {5});
    const auto newer = connection.Subscribe("spots");
    Open();
    // Stored subscriptions go ahead of stored calls although the calls were made first. Among
    // themselves both keep their order, and the calls are numbered from 0.
    EXPECT_THAT(Sent(),
                ElementsAre(CONNECT, Sub(*older, R"(,"params":[5])"), Sub(*newer),
                            R"({"msg":"method","method":"first","params":["text",{"b":1,"a":2}],"id":"0"})",
                            Method("second", 1)));
    // The handshake has gone out but is not confirmed, so this work waits for "connected". The
    // call after that goes out at once.
    connection.Call("late");
    const auto late = connection.Subscribe("ads");
    EXPECT_EQ(state(), CONNECTING);

    Say(R"({"msg":"connected","session":"s1"})");
    connection.Call("prompt");
    EXPECT_THAT(Sent(), ElementsAre(Sub(*late), Method("late", 2), Method("prompt", 3)));
}

TEST_F(DdpConnectionTest, ResendsEveryCallThatLacksItsResultOrItsUpdated) {
    Establish();
    // Twelve calls take the ids past 9, where sorting them as text would put "10" before "2".
    for (int i = 0; i < 12; ++i) connection.Call("m");
    // Calls 0 and 1 get both a result and an "updated", in either order, and are finished. Call 2
    // lacks its "updated" and call 3 its result, so both are sent again with the rest.
    for (const char* text : {R"({"msg":"result","id":"0"})", R"({"msg":"updated","methods":["0","1","3"]})",
                             R"({"msg":"result","id":"1"})", R"({"msg":"result","id":"2"})"}) {
        Say(text);
    }
    Lose(1006);
    EXPECT_EQ(state(), DISCONNECTED);
    EXPECT_THAT(events, ElementsAre("disconnected"));

    Open();
    std::vector<std::string> expected{RECONNECT};
    for (int id = 2; id < 12; ++id) expected.push_back(Method("m", id));
    EXPECT_EQ(Sent(), expected);
}

TEST_F(DdpConnectionTest, ANormalClosureForgetsAllButTheCounter) {
    Establish();
    connection.Call("m");
    connection.Subscribe("spots");
    // Code 1000 is a normal closure, while the 1006 used elsewhere stands for a link lost without
    // one.
    Lose(1000);
    EXPECT_EQ(state(), CLOSED);
    EXPECT_THAT(events, ElementsAre("disconnected", "closed"));

    connection.Call("next");
    Open();
    // Neither the session, the old call nor the subscription returns, but the new call gets id 1
    // because the counter runs on.
    EXPECT_THAT(Sent(), ElementsAre(CONNECT, Method("next", 1)));
}

TEST_F(DdpConnectionTest, TheClosingOfAReplacedSocketChangesNothing) {
    Establish();
    connection.Call("m");
    // The new socket is opened before a frame has run, so news of the old one's end comes when it
    // is no longer the current one.
    connection.Close();
    Open();
    EXPECT_THAT(Sent(), ElementsAre(RECONNECT, Method("m", 0)));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DdpConnectionTest, HandsResultsAndErrorsToTheirCalls) {
    Establish();
    const auto good = connection.Call("good"), bad = connection.Call("bad"), named = connection.Call("named");
    Json seen;
    good->OnResult.Add(*this, [&](const MethodCall& call) { seen = call.result; });
    Say(R"({"msg":"result","id":"0","result":{"n":1}})");
    Say(R"({"msg":"result","id":"1","error":{"error":403.0,"reason":"No","errorType":"T"}})");
    Say(R"({"msg":"result","id":"2","error":{"error":"Login Forbidden"}})");

    EXPECT_EQ(seen, Json({{"n", 1}}));
    EXPECT_FALSE(good->error);
    EXPECT_TRUE(bad->hasResult && bad->result.is_null());
    // A numeric error code becomes text without its fraction, 403.0 giving "403", while a text
    // code is kept as it is.
    EXPECT_EQ(std::tie(bad->error->errorCode, bad->error->reason, bad->error->errorType),
              std::tuple("403", "No", "T"));
    EXPECT_EQ(named->error->errorCode, "Login Forbidden");

    messagesHandled = 0;
    Say(R"({"msg":"result","id":"7"})");
    // One unknown id makes the whole message count as unhandled, so call 0 is not marked either.
    Say(R"({"msg":"updated","methods":["7","0"]})");
    EXPECT_FALSE(good->hasUpdated);
    EXPECT_EQ(messagesHandled, 0);
}

TEST_F(DdpConnectionTest, ASubscriptionReplacesItsNamesakeAndEndsWithNosub) {
    Establish();
    const auto older = connection.Subscribe("spots"), newer = connection.Subscribe("spots");
    // The replacement is requested before the old subscription is given up.
    EXPECT_THAT(Sent(), ElementsAre(Sub(*older), Sub(*newer), Unsub(*older)));
    int readies = 0;
    // Adds 1 only if the flag is already set when the listener runs.
    newer->OnReady.Add(*this, [&](const Subscription& ready) { readies += ready.isReady; });
    Say(R"({"msg":"nosub","id":")" + older->id + R"(","error":{"error":404,"reason":"Gone"}})");
    // Unlike in "updated", an unknown id is logged and the known one after it still becomes ready.
    Say(R"({"msg":"ready","subs":["other",")" + newer->id + R"("]})");
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(Logged("Vantle -> READY: Subscription not found other"), 1);
    EXPECT_THAT(events, ElementsAre("404: Gone"));

    Lose(1006);
    Open();
    EXPECT_THAT(Sent(), ElementsAre(RECONNECT, Sub(*newer)));
}

TEST_F(DdpConnectionTest, AnswersPings) {
    Establish();
    Say(R"({"msg":"ping"})");
    Say(R"({"msg":"ping","id":"p"})");
    EXPECT_THAT(Sent(), ElementsAre(R"({"msg":"pong"})", R"({"msg":"pong","id":"p"})"));
}

TEST_F(DdpConnectionTest, ARefusedVersionIsAnErrorAndClosesTheLink) {
    Open();
    Say(R"({"msg":"failed","version":"pre2"})");
    // The refusal starts the closing, and the closure itself is reported a frame later.
    EXPECT_EQ(state(), CLOSING);
    Step();
    EXPECT_THAT(
        events,
        ElementsAre(R"(Connection refused: The server is using an unsupported DDP protocol version: "pre2")",
                    "disconnected", "closed"));
}

TEST_F(DdpConnectionTest, ASocketErrorIsALossBeforeOpeningAndAnErrorAfterwards) {
    connection.Call("kept");
    connection.Connect();
    peer().Fail("Refused");
    // Even code 1000 counts as a loss when the socket failed before it opened, so the stored call
    // is kept and goes out on the next link.
    Lose(1000);
    EXPECT_EQ(state(), DISCONNECTED);
    EXPECT_THAT(events, ElementsAre("disconnected"));

    Open();
    EXPECT_THAT(Sent(), ElementsAre(CONNECT, Method("kept", 0)));
    peer().Fail("Odd frame");
    Step();
    EXPECT_EQ(state(), NOT_CONNECTED);
    EXPECT_EQ(events.back(), "WebSocket error: Odd frame");
}

TEST_F(DdpConnectionTest, ConnectedFromASocketThatHasGoneDoesNotCount) {
    Open();
    // No frame runs between this message and the closing, so both are handled together and the
    // late "connected" must not revive the state.
    peer().Say(R"({"msg":"connected","session":"s1"})");
    Lose(1006);
    EXPECT_EQ(state(), DISCONNECTED);
}

TEST_F(DdpConnectionTest, APauseKeepsEverythingUntilResumed) {
    Establish();
    // Resuming without a pause does nothing, as the single socket below shows.
    connection.Resume();
    connection.Call("m");
    connection.Pause();
    Step();
    // While paused, even an explicit Connect opens no socket.
    connection.Connect();
    EXPECT_EQ(platform.webSockets.peers.size(), 1u);

    // Resuming connects by itself. The server answers with a new session, and the open call is
    // still sent again.
    connection.Resume();
    peer().Accept();
    Say(R"({"msg":"connected","session":"s2"})");
    EXPECT_THAT(Sent(), ElementsAre(RECONNECT, Method("m", 0)));
    EXPECT_EQ(state(), CONNECTED);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DdpConnectionTest, NeitherBrokenMessagesNorAFailingListenerHoldUpTheNextMessage) {
    Establish();
    connection.logMessages = true;
    connection.Call("m")->OnResult.Add(*this,
                                       [](const MethodCall&) { throw std::runtime_error("listener"); });
    // Nesting this deep would exhaust the stack of a parser or printer that recurses once per
    // level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", R"({"server_id":"0"})", R"({"msg":7})", R"({"msg":"ping","id":)" + deep + "}",
             R"({"msg":"added"})", R"({"msg":"changed","collection":1,"id":{}})",
             R"({"msg":"ready","subs":[1,null]})", R"({"msg":"ready","subs":"x"})",
             R"({"msg":"nosub","id":[],"error":3})", R"({"msg":"result","id":0})",
             R"({"msg":"updated","methods":{"0":1}})", R"({"msg":"error","reason":[]})",
             R"({"msg":"result","id":"0"})"}) {
        // Nothing steps in between, so all the messages wait in one queue and a failure in one
        // could hold up those behind it.
        peer().Say(text);
    }
    Sent();
    Say(R"({"msg":"ping","id":"last"})");
    EXPECT_THAT(Sent(), ElementsAre(R"({"msg":"pong","id":"last"})"));
    // The one exception is the listener's own: the broken messages raise none.
    EXPECT_EQ(TakeExceptions(), 1);
}

TEST_F(DdpConnectionTest, TheLogHoldsNoSecret) {
    Establish();
    connection.logMessages = true;
    for (const char* name : {"login", "createUser", "users:requestTokens", "users:nativeSignInWithApple",
                             "users:nativeSignInWithFacebook", "users:nativeSignInWithGoogle",
                             "notifications:addPushToken", "slingshot/uploadRequest"}) {
        const auto call = connection.Call(name, {"hush"});
        const std::string result = R"({"msg":"result","id":")" + call->id + R"(","result":"hush"})";
        // The error quotes the client's own message, so the secret also comes back from the server
        // and must be hidden there too.
        Say(R"({"msg":"error","reason":"Must connect first","offendingMessage":)" + Sent().back() + "}");
        Say(R"({"msg":"updated","methods":[")" + call->id + R"("]})");
        Say(result);
        // After its "updated" and its result the call is finished, so this repeat has no call to
        // tell its name, and its content must still stay out of the log.
        Say(result);
        EXPECT_EQ(Logged("RESULT method " + call->methodName), 1);
    }
    EXPECT_EQ(Logged("hush"), 0);

    // An ordinary call is logged with its parameters, which proves that logging was on.
    connection.Call("spots:createSpot", {"open"});
    EXPECT_EQ(
        Logged(
            R"(Vantle -> DdpConnection.Send -> {"msg":"method","method":"spots:createSpot","params":["open"])"),
        1);
}

}  // namespace
}  // namespace Ostrel::DDP
