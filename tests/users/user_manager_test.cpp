/*
 * Takes a user through sign-in, resuming, sign-out and updates of the user's data, against a fake
 * server and a fake browser page. A test first scripts what the server answers, since the launch
 * itself may already send a login, then launches, lets time pass with Run and reads what came of
 * it. The event list tells how far a sign-in got: "tokens" means that the server part is done,
 * "logged in" that the page has confirmed as well. Settings, secrets, dialogs and the recorded
 * server calls show what remains afterwards.
 */
#include "platform/crypto.h"
#include "users/session_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto EXPIRED = "You've been logged out by the server. Please log in again.";

class UserSession : public SessionTest {
protected:
    std::size_t WebSignIns() const { return platform.browser.ScriptsWith("/auto-login/").size(); }
    // Refuses a login only if it carries a resume token; other logins get "freshToken", so a
    // second attempt with a digest succeeds. Call it before the launch, which sends the first
    // resume.
    void ExpireResumeTokens() {
        server.On("login", [this](const FakeServer::Request& call) {
            if (Has(call.first(), "resume")) return server.ReplyError(call, 403, EXPIRED);
            server.Reply(call, {{"id", FakeServer::USER_ID}, {"token", "freshToken"}});
        });
    }
};

TEST_F(UserSession, APasswordSignInIsCompleteOnlyAfterTheWebSignIn) {
    config.Set("verbose", true);
    // The page gives no confirmation of its own, which holds the sign-in at "tokens" until the
    // message is sent by hand below.
    platform.browser.acceptsWebSignIn = false;
    LaunchSignedOut();
    users().LoginWithPassword("ana", "hunter22");
    Run(2);
    EXPECT_THAT(events, ElementsAre("logging in", "tokens"));
    EXPECT_FALSE(users().loggedIn);
    EXPECT_EQ(platform.browser.ScriptsWith("/auto-login/webSecret").size(), 1);

    platform.browser.SendMessage("autoLoginSuccess");
    // A long run, so that a time-out still pending after the success would show as a further
    // event.
    Run(35);
    EXPECT_THAT(events, ElementsAre("logging in", "tokens", "logged in"));
    EXPECT_EQ(users().user()->username, "ana");
    // The comparison covers the whole object: a digest or token written to the settings file
    // beside the login method would fail it.
    EXPECT_EQ(StoredJson("settings.json")["credentials"], Json({{"loginMethod", "password"}}));
    const std::map<std::string, std::string> expected{
        {"credentials.digest", Sha256Hex("hunter22")},
        {"credentials.autoLoginToken", FakeServer::RESUME_TOKEN},
        {"credentials.serverApiToken", FakeServer::API_TOKEN},
        {"credentials.httpAuthToken", FakeServer::WEB_TOKEN}};
    EXPECT_EQ(secrets(), expected);
    // A failure names the key, so the message itself does not print the secret.
    for (const auto& [key, secret] : expected) EXPECT_EQ(Logged(secret), 0) << key;
    EXPECT_EQ(Logged("hunter22"), 0);
}

TEST_F(UserSession, TheWebSignInWaitsForThePageAndIsRepeatedAfterARefusal) {
    platform.browser.loadsFinish = platform.browser.acceptsWebSignIn = false;
    LaunchSignedOut();
    users().LoginWithPassword("ana", "hunter22");
    Run(2);
    EXPECT_EQ(WebSignIns(), 0);
    // The page load is finished by hand. Before it the server has answered but no script may run,
    // because there is no page to receive it.
    platform.browser.Visit(platform.browser.loads.at(0));
    Run(1);
    EXPECT_EQ(WebSignIns(), 1);

    // Set before the error is reported, so that the repeated attempt is the one that succeeds.
    platform.browser.acceptsWebSignIn = true;
    platform.browser.SendMessage("autoLoginError");
    // The repeat comes after a pause: 0.9 after the refusal there is still one script, and the
    // second one follows later.
    Run(0.9);
    EXPECT_EQ(WebSignIns(), 1);
    EXPECT_TRUE(AwaitSignIn());
    EXPECT_EQ(WebSignIns(), 2);
}

TEST_F(UserSession, AnUnansweredPasswordSignInTimesOutOnceAndItsLateAnswerIsIgnored) {
    server.Ignore("login");
    LaunchSignedOut();
    users().LoginWithPassword("ana", "hunter22");
    Run(29.5);
    EXPECT_THAT(events, ElementsAre("logging in"));
    // Together 64.5 have passed, and the list below still holds a single "408": unlike a resume, a
    // password sign-in is not started again.
    Run(35);
    // A well-formed answer to the call already given up; it must neither add an event nor store
    // its token.
    server.Reply(server.Calls("login").at(0), {{"id", "user1"}, {"token", "late"}});
    Run(1);
    EXPECT_THAT(events, ElementsAre("logging in", "408"));
    EXPECT_EQ(settings().credentials.autoLoginToken, "");
}

TEST_F(UserSession, AnUnansweredResumeStartsAgainAfterEveryTimeOut) {
    server.Ignore("login");
    StoreSession();
    Launch();
    Watch();
    // Two time-outs and a third start fit into 62.
    Run(62);
    EXPECT_THAT(events, ElementsAre("logging in", "408", "logging in", "408", "logging in"));
    EXPECT_EQ(server.Calls("login").back().first(), Json({{"resume", FakeServer::RESUME_TOKEN}}));
}

TEST_F(UserSession, ATokenAnswerWithoutBothTokensFails) {
    LaunchSignedOut();
    // In turn null, a text, an object lacking one token, and a token that is a number. Each must
    // end in "401" before the page is involved.
    for (const Json& answer : {Json(), Json("text"), Json{{"serverApiToken", "a"}},
                               Json{{"serverApiToken", 5}, {"httpAuthToken", "w"}}}) {
        events.clear();
        server.Answer("users:requestTokens", answer);
        users().LoginWithPassword("ana", "hunter22");
        Run(31);
        EXPECT_THAT(events, ElementsAre("logging in", "401")) << answer;
    }
    EXPECT_EQ(WebSignIns(), 0);
}

TEST_F(UserSession, AReconnectionResumesWithoutASecondWebSignIn) {
    LaunchSignedIn();
    // Watching only from here keeps the events of the launch out of the list.
    Watch();
    server.Drop();
    Run(1);
    EXPECT_TRUE(users().loggedIn);
    Run(3);
    EXPECT_THAT(events, ElementsAre("logging in", "tokens", "logged in"));
    EXPECT_EQ(WebSignIns(), 1);
}

TEST_F(UserSession, AnExpiredTokenIsReplacedByWayOfTheStoredDigest) {
    ExpireResumeTokens();
    secrets()["credentials.digest"] = "storedDigest";
    LaunchSignedIn();
    // Call 0 is the refused resume, call 1 the fallback. The digest goes out as stored, without
    // being hashed a second time.
    EXPECT_EQ(server.Calls("login").at(1).first()["password"]["digest"], "storedDigest");
    EXPECT_EQ(secrets().at("credentials.autoLoginToken"), "freshToken");
    EXPECT_EQ(ShownDialog(), "");
}

TEST_F(UserSession, AnExpiredTokenWithoutADigestSignsOut) {
    ExpireResumeTokens();
    StoreSession();
    Launch();
    Run(3);
    EXPECT_EQ(ShownDialog(), "login");
    EXPECT_THAT(secrets(), IsEmpty());
}

TEST_F(UserSession, ASignOutStopsTheSignInAgainWithTheDigest) {
    // A login with the digest gets no answer here, so it stays open until the test replies to it
    // after the sign-out.
    server.On("login", [this](const FakeServer::Request& call) {
        if (Has(call.first(), "resume")) server.ReplyError(call, 403, EXPIRED);
    });
    for (const bool linkDrops : {false, true}) {
        SCOPED_TRACE(linkDrops ? "the link drops before the answer" : "the answer comes on the same link");
        events.clear();
        // The sign-out of the previous round emptied the secrets, so each round stores them anew.
        secrets()["credentials.digest"] = "storedDigest";
        StoreSession();
        Restart();
        Watch();
        Run(3);
        // Reads the calls afresh at each use and leaves out the resumes, so index 0 is the sign-in
        // with the digest.
        const auto digestSignIns = [&] {
            std::vector<FakeServer::Request> signIns;
            for (const auto& call : server.Calls("login")) {
                if (Has(call.first(), "password")) signIns.push_back(call);
            }
            return signIns;
        };
        ASSERT_EQ(digestSignIns().size(), 1u);
        const std::size_t webSignIns = WebSignIns(), signOuts = server.Calls("logout").size();

        users().Logout();
        Run(0.5);
        if (linkDrops) {
            server.Drop();
            Run(4);
            EXPECT_EQ(digestSignIns().size(), 1u) << "sent again on the new link";
        } else {
            EXPECT_EQ(server.Calls("logout").size(), signOuts + 1)
                << "what the server may still do is undone";
        }
        // The answer is valid but comes after the sign-out; "lateToken" must not reach the
        // secrets, nor start a web sign-in.
        server.Reply(digestSignIns().at(0), {{"id", FakeServer::USER_ID}, {"token", "lateToken"}});
        Run(3);
        EXPECT_FALSE(users().loggedIn);
        EXPECT_THAT(events, ElementsAre("logging in", "logged out"));
        EXPECT_THAT(secrets(), IsEmpty());
        EXPECT_EQ(WebSignIns(), webSignIns);
        EXPECT_EQ(ShownDialog(), "login");
        // Without this, index 0 and the count of 1 would still refer to this round's sign-in in
        // the next one.
        server.calls.clear();
    }
}

TEST_F(UserSession, AnAccountWithoutAPasswordIsSentToTheResetDialog) {
    server.Refuse("login", 403, "User has no password set");
    LaunchSignedOut();
    users().LoginWithPassword("ana", "hunter22");
    Run(31);
    EXPECT_EQ(ShownDialog(), "resetPassword");
    EXPECT_THAT(events, ElementsAre("logging in"));
}

TEST_F(UserSession, SigningOutLeavesOnlyTheLanguage) {
    server.ownUser["language"] = "de";
    server.Answer("layers:getLayers", Json::parse(R"([{"_id": "g1", "type": "group"}])"));
    LaunchSignedIn();
    // Makes sure there is a group to lose; otherwise the check for empty groups below would prove
    // nothing.
    ASSERT_EQ(users().groups.Count(), 1);
    Watch();
    platform.browser.SendMessage("logout");
    Run(2);

    EXPECT_EQ(ShownDialog(), "login");
    EXPECT_THAT(secrets(), IsEmpty());
    EXPECT_TRUE(users().groups.empty());
    // A default user with just the language set; comparing the whole object shows that no other
    // field outlives the sign-out.
    Users::User blank;
    blank.language = "de";
    EXPECT_EQ(StoredJson("settings.json")["user"], blank.json());
    EXPECT_EQ(platform.browser.ScriptsWith("onEvent('logout',undefined)").size(), 1);

    // Neither a late message of the page nor a new link brings the user back.
    platform.browser.SendMessage("autoLoginSuccess");
    server.Drop();
    Run(4);
    EXPECT_FALSE(users().loggedIn);
    EXPECT_THAT(events, ElementsAre("logged out"));
}

TEST_F(UserSession, ASignOutWhileTheLinkIsDownIsNotUndoneByTheReconnection) {
    LaunchSignedIn();
    server.Drop();
    Run(0.5);
    users().Logout();
    Run(5);
    EXPECT_FALSE(users().loggedIn);
    EXPECT_THAT(secrets(), IsEmpty());
    // The one login is that of the launch, so the new link sent no resume.
    EXPECT_EQ(server.Calls("login").size(), 1);
}

TEST_F(UserSession, ASignOutSurvivesANormalClosure) {
    LaunchSignedIn();
    server.Ignore("logout");
    users().Logout();
    Run(0.5);
    // The first sign-out stays unanswered when the link closes; from here on the server would
    // answer one.
    server.Answer("logout", nullptr);
    server.CloseNormally();
    Run(5);
    EXPECT_FALSE(users().loggedIn);
    EXPECT_THAT(secrets(), IsEmpty());
}

TEST_F(UserSession, ARefusedSignOutKeepsTheSessionAlsoOnANewLink) {
    server.Refuse("logout", 500, "Internal server error");
    LaunchSignedIn();
    server.Drop();
    Run(0.5);
    users().Logout();
    Run(5);
    EXPECT_TRUE(users().loggedIn);
    // One login from the launch and one from the new link, so the refused sign-out did not prevent
    // the resume.
    EXPECT_EQ(server.Calls("login").size(), 2);
}

TEST_F(UserSession, OnlyTheOwnDocumentChangesTheOwnUser) {
    server.Answer("users:getOwnRoles", Json::array({"admin"}));
    LaunchSignedIn();
    std::vector<std::string> others;
    Json clearedKeys;
    const auto note = [&](const auto& user) { others.push_back(user->username); };
    users().OnUserAdded.Add(*this, note);
    users().OnUserChanged.Add(*this, note);
    users().OnOwnUserChanged.Add(*this, [&](const Json&, const Json& cleared) { clearedKeys = cleared; });

    server.Added("users", "other", {{"username", "ben"}});
    server.Changed("users", "other", {{"username", "benno"}});
    // Sets a nested field of the own user and lists the username as cleared.
    server.Changed("users", FakeServer::USER_ID, {{"profile", {{"firstName", "Ana"}}}},
                   Json::array({"username"}));
    Run(0.2);

    // The third entry comes from the own document: it reaches the general handlers too, still with
    // "ana" although the username was listed as cleared.
    EXPECT_THAT(others, ElementsAre("ben", "benno", "ana"));
    EXPECT_EQ(clearedKeys, Json::array({"username"}));
    Json stored = StoredJson("settings.json")["user"];
    EXPECT_EQ(stored["username"], "ana");
    EXPECT_EQ(stored["profile"]["firstName"], "Ana");
    EXPECT_EQ(stored["roles"], Json::array({"admin"}));
}

TEST_F(UserSession, NewLayerReferencesFetchTheGroupsOnce) {
    LaunchSignedIn();
    std::vector<std::vector<std::string>> announced;
    users().OnUserLayersChanged.Add(
        *this, [&](const Layers::LayerSet& layers) { announced.push_back(layers.ids()); });
    server.Answer("layers:getLayers", Json::parse(R"([{"_id": "g1", "type": "group"}])"));
    // Drops the calls made by the launch, so the count below covers the change alone.
    server.calls.clear();
    server.Changed("users", FakeServer::USER_ID,
                   Json::parse(R"({"layers": [{"_id": "#art", "usage": "favorite"}]})"));
    Run(0.5);
    ASSERT_EQ(server.Calls("layers:getLayers").size(), 1);
    // Compared as text, so the order of the keys counts as well.
    EXPECT_EQ(JsonText(server.Calls("layers:getLayers")[0].first()),
              R"({"client":"vantle","types":["group"],)"
              R"("fields":{"properties":1,"type":1,"admins":1,"permissions":1}})");

    server.Refuse("layers:getLayers", 500, "Broken");
    users().UpdateGroupLayers();
    Run(0.5);
    // One announcement, joining the user's own reference with the fetched group. The refused
    // second fetch announces nothing and leaves the groups as they were.
    EXPECT_THAT(announced, ElementsAre(ElementsAre("#art", "g1")));
    EXPECT_THAT(users().groups.ids(), ElementsAre("g1"));
}

TEST_F(UserSession, ASettingsFileWithoutAUserKeepsTheEmptyOne) {
    platform.files.contents["/data/settings.json"] =
        R"({"state": {"backgroundNotificationsEnabled": false}})";
    Launch();
    EXPECT_EQ(users().user()->userId, "");
    Json stored = StoredJson("settings.json");
    EXPECT_EQ(stored["credentials"]["loginMethod"], "password");
    // The file has its false under backgroundNotificationsEnabled; the saved state has it under
    // this key.
    EXPECT_EQ(stored["state"]["serverPushNotificationsEnabled"], false);
}

TEST_F(UserSession, TheBefriendingTokenIsEscapedAndNotLogged) {
    config.Set("verbose", true);
    LaunchSignedIn();
    users().Befriend("fr1end&admin=1");
    Run(1);
    // Escaping & and = keeps "admin=1" inside the token instead of making it a parameter of its
    // own.
    EXPECT_EQ(platform.browser.ScriptsWith("/users/befriend?token=fr1end%26admin%3D1").size(), 1);
    EXPECT_EQ(Logged("fr1end"), 0);
}

}  // namespace
}  // namespace Vantle::Testing
