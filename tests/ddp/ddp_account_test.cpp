/*
 * Runs the account's routines against a scripted server and checks the exact requests, the session
 * fields and the order of events. Perform drives one operation from start to end: it starts the
 * routine, reads the call that went out, answers it under the same id and lets the routine finish.
 */
#include "ddp/ddp_account.h"

#include "connection_fixture.h"
#include "ddp/coroutine_helper.h"

namespace Ostrel::DDP {
namespace {

// A bare member without braces, to be pasted into the result message. The 86400000 milliseconds
// are one day.
constexpr auto SESSION = R"("result":{"id":"u1","token":"t1","tokenExpires":{"$date":86400000}})";
constexpr auto REFUSAL = R"("error":{"error":403,"reason":"No"})";

class DdpAccountTest : public ConnectionFixture {
protected:
    DdpAccountTest() {
        Establish();
        account.OnLoggedIn.Add(*this, [this](DdpAccount&) { events.push_back("in"); });
        account.OnLoggedOut.Add(*this, [this](DdpAccount&) { events.push_back("out"); });
        account.OnLoginError.Add(
            *this, [this](DdpAccount&, const DdpError& error) { events.push_back(error.errorCode); });
    }

    // Gives the method and its parameters as they went out.
    std::string Perform(Vantle::Routine operation, const std::string& answer = SESSION) {
        CoroutineHelper::GetInstance(*scene).StartRoutine(std::move(operation));
        // Read without a frame in between, so the routine must send its call as soon as it starts.
        const Json call = Json::parse(Sent().at(0));
        Say(R"({"msg":"result","id":)" + call["id"].dump() + "," + answer + "}");
        // Say has already run a frame for the message, and this one lets the waiting routine go
        // on.
        Step();
        return call.value("method", "") + " " + Vantle::At(call, "params").dump();
    }

    DdpAccount account{connection};
};

TEST_F(DdpAccountTest, SendsOnlyTheDigestOfAPassword) {
    // The SHA-256 digest of "abc", followed by the brackets that close the parameters, so each
    // expected text needs just its own beginning.
    const std::string password =
        R"("password":{"digest":"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",)"
        R"("algorithm":"sha-256"}}])";
    EXPECT_EQ(Perform(account.CreateUserAndLogin("ana", "abc")),
              R"(createUser [{"username":"ana",)" + password);
    EXPECT_EQ(Perform(account.CreateUserAndLogin("ana", "a@b", "abc")),
              R"(createUser [{"username":"ana","email":"a@b",)" + password);
    EXPECT_EQ(Perform(account.Login("ana", "abc")), R"(login [{"user":{"username":"ana"},)" + password);
    // Login takes a name with an @ for an email address, whereas LoginWithDigest below sends the
    // same name as a username.
    EXPECT_EQ(Perform(account.Login("a@b", "abc")), R"(login [{"user":{"email":"a@b"},)" + password);
    EXPECT_EQ(Perform(account.LoginWithDigest("a@b", DdpAccount::GetDigest("abc"))),
              R"(login [{"user":{"username":"a@b"},)" + password);
    EXPECT_EQ(Perform(account.ResumeSession("t0")), R"(login [{"resume":"t0"}])");
}

TEST_F(DdpAccountTest, StaysSignedInUntilASignOutIsAccepted) {
    Perform(account.ResumeSession("t0"));
    EXPECT_EQ(account.userId, "u1");
    EXPECT_EQ(account.tokenExpiration.time_since_epoch(), std::chrono::days(1));

    // A refused sign-out keeps the session and raises no event. The accepted one clears the id,
    // the token and the error of the attempt before.
    Perform(account.Logout(), REFUSAL);
    EXPECT_TRUE(account.isLogged);
    EXPECT_EQ(Perform(account.Logout(), R"("result":null)"), "logout null");
    EXPECT_FALSE(account.isLogged || account.error);
    EXPECT_EQ(account.userId + account.token, "");
    EXPECT_THAT(events, ElementsAre("in", "out"));
}

TEST_F(DdpAccountTest, AnAnswerWithoutIdOrTokenIsARefusal) {
    Perform(account.ResumeSession("t0"));
    // An answer needs both members as strings, so a missing token and a numeric id fail like a
    // plain refusal.
    for (const char* answer : {R"("result":{"id":"u2"})", R"("result":{"id":7,"token":"t2"})", REFUSAL}) {
        Perform(account.ResumeSession("t1"), answer);
        EXPECT_FALSE(account.isLogged);
        // A failed resume ends the logged state but keeps the earlier id and token, and raises no
        // sign-out event.
        EXPECT_EQ(account.userId + account.token, "u1t1");
    }
    EXPECT_THAT(events, ElementsAre("in", "Invalid answer", "Invalid answer", "403"));
}

}  // namespace
}  // namespace Ostrel::DDP
