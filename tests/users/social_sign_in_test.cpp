/*
 * Tests signing in with Apple, Facebook and Google against fake providers and a fake server. The
 * provider's account data is sent to the server, which trades it for a token, and that token is
 * then used to log in by resuming. Some attempts start by themselves at the welcome, and the tests
 * make these overlap with the user's own. The last tests cover the check whether a stored sign-in
 * still holds, which answers through a callback.
 */
#include "users/session_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = GoogleSignInResult::Outcome;

constexpr auto APPLE = "users:nativeSignInWithApple";
constexpr auto FACEBOOK = "users:nativeSignInWithFacebook";
constexpr auto GOOGLE = "users:nativeSignInWithGoogle";

class SocialSignIn : public SessionTest {
protected:
    SocialSignIn() {
        // Without verbose logging, the search for tokens at the end of each test would prove
        // little.
        config.Set("verbose", true);
        for (const char* method : {APPLE, FACEBOOK, GOOGLE}) {
            server.Answer(method, {{"userId", FakeServer::USER_ID}, {"token", "tradedSecret"}});
        }
    }
    // Every token in this file ends in that word.
    void TearDown() override {
        // Runs after each test here, so a token that reaches the log on an unusual path is found
        // too.
        EXPECT_EQ(Logged("Secret"), 0);
        SessionTest::TearDown();
    }

    void UseIPhone() {
        // To be called before the launch, as the app decides at the start which providers it
        // offers.
        platform.device.facts.platform = RuntimePlatform::IPhone;
        platform.appleSignIn.isSupported = true;
    }
    void Press(const std::string& provider) {
        Click("Dialogs/Onboarding/" + provider);
        // One frame lets the app pass the press on to the provider, so that a test can answer
        // right away.
        Step();
    }
    Json Sent(const char* method) { return server.Calls(method).at(0).first(); }
    // Empty when the check has not answered.
    std::optional<bool>& Check(const std::string& method) {
        // The check picks its provider by the stored login method, not by an argument.
        settings().credentials.loginMethod = method;
        granted.reset();
        users().CheckSocialSignIn([this](bool answer) { granted = answer; });
        // Returned by reference because the answer may come later, after the test has answered for
        // the provider.
        return granted;
    }

    const GoogleSignInResult googleAccount{.user = {.userId = "g1",
                                                    .idToken = "idSecret",
                                                    .authCode = "codeSecret",
                                                    .givenName = "Greta",
                                                    .displayName = "Greta G",
                                                    .imageUrl = "https://pictures.test/g"}};
    const FacebookLoginResult facebookAccount{.accessToken = FacebookAccessToken{"f1", "accessSecret"}};
    std::optional<bool> granted;
};

TEST_F(SocialSignIn, GoogleIsTradedForAResumeTokenEvenAfterTheTimeOut) {
    config.Set("users.google.webClientId", "client7");
    LaunchSignedOut();
    Press("Google");
    EXPECT_EQ(platform.googleSignIn.configuration.webClientId, "client7");
    // Passes the time limit for a sign-in. The app reports 408 and frees the buttons, but the
    // Google request itself stays open.
    Run(31);
    EXPECT_TRUE(Get<ButtonWidget>("Dialogs/Onboarding/Confirm").usable());
    platform.googleSignIn.answer(googleAccount);
    ASSERT_TRUE(AwaitSignIn());

    // The late account begins a sign-in of its own, hence the second announcement after the 408.
    EXPECT_THAT(events, ElementsAre("logging in", "408", "logging in", "tokens", "logged in"));
    EXPECT_EQ(Sent(GOOGLE), Json::parse(R"({
        "serviceData": {"id": "g1", "idToken": "idSecret", "authCode": "codeSecret", "given_name": "Greta",
                        "name": "Greta G", "picture": "https://pictures.test/g"},
        "options": {"profile": {"firstName": "Greta", "avatar": "https://pictures.test/g"}}})"));
    // Logs in with the token that the server gave in return, not with one of Google's.
    EXPECT_EQ(Sent("login"), Json({{"resume", "tradedSecret"}}));
    EXPECT_EQ(settings().credentials.loginMethod, "google");
    EXPECT_EQ(users().user()->displayName(), "Greta");
    EXPECT_EQ(secrets().at("auth.google.idToken"), "idSecret");

    // The permission dialogs are still up, and the session survives a new link all the same.
    server.Drop();
    Run(3);
    // The second login comes from the new link, where the app resumes the session by itself.
    EXPECT_EQ(server.Calls("login").size(), 2);

    users().Logout();
    Run(1);
    EXPECT_EQ(platform.googleSignIn.signOuts, 1);
}

TEST_F(SocialSignIn, EachGoogleFailureIsReportedOnce) {
    // The trade succeeds on paper but brings no token, which has to count as a failure.
    server.Answer(GOOGLE, {{"userId", "user1"}, {"token", ""}});
    LaunchSignedOut();
    const std::pair<GoogleSignInResult, std::string> cases[] = {
        {{.outcome = Outcome::Cancelled}, "0 Cancelled"},
        {{.outcome = Outcome::Faulted}, "500 Unexpected Exception"},
        {{.outcome = Outcome::Faulted, .failure = GoogleSignInResult::Failure{7, "Offline"}}, "7 Offline"},
        {googleAccount, "401 No user id or token returned"}};
    for (const auto& [result, error] : cases) {
        events.clear();
        Press("Google");
        platform.googleSignIn.answer(result);
        // Waits past the time limit to show that no 408 follows an error that was already
        // reported.
        Run(31);
        EXPECT_THAT(events, ElementsAre("logging in", error));
    }
    EXPECT_THAT(server.Calls("login"), IsEmpty());
}

TEST_F(SocialSignIn, AndroidTriesFacebookSilentlyAtTheWelcome) {
    LaunchSignedOut();
    // The silent attempt is not announced before Facebook has returned an account.
    EXPECT_THAT(events, IsEmpty());
    platform.facebook.answerStatus(facebookAccount);
    // From the account on it is a sign-in like any other, so the buttons are locked.
    EXPECT_FALSE(Get<ButtonWidget>("Dialogs/Onboarding/Confirm").usable());
    EXPECT_EQ(platform.facebook.graphQuery, "/f1?fields=id,name,email,first_name,last_name,picture{url}");
    platform.facebook.answerGraph(
        {.body =
             R"({"id": "f1", "first_name": "Felix", "last_name": "", "picture": {"data": {"url": "u"}}})"});
    ASSERT_TRUE(AwaitSignIn());
    // The empty last name is left out. The picture is passed on as it came, while the profile
    // takes just the address inside it.
    EXPECT_EQ(Sent(FACEBOOK), Json::parse(R"({
        "serviceData": {"id": "f1", "accessToken": "accessSecret", "first_name": "Felix",
                        "picture": {"data": {"url": "u"}}},
        "options": {"profile": {"firstName": "Felix", "avatar": "u"}}})"));
    EXPECT_EQ(settings().credentials.loginMethod, "facebook");
    EXPECT_EQ(ShownDialog(), "locationPermissions");
}

TEST_F(SocialSignIn, FacebookFailuresAreReportedExceptTheServers) {
    // The server refuses the trade in the one case that gets that far. No event tells of this
    // refusal, so that case ends with the 408 of the time limit.
    server.Refuse(FACEBOOK, 403, "No");
    LaunchSignedOut();
    // Ends the silent attempt of the welcome without an account, so that the presses below start
    // from a clean state.
    platform.facebook.answerStatus({});
    platform.facebook.isLoggedIn = true;
    struct Case {
        FacebookLoginResult login;
        std::optional<FacebookGraphResult> graph;
        std::string error;
    };
    const Case cases[] = {{{.error = "Down"}, {}, "401 Down"},
                          {{.cancelled = true}, {}, "0 User cancelled Facebook login"},
                          {facebookAccount, {{.error = "Busy"}}, "401 Busy"},
                          {facebookAccount, {{.body = "[no json"}}, "401 Facebook returned no user id"},
                          {facebookAccount, {{.body = R"({"id": "f1"})"}}, "408"}};
    for (const Case& each : cases) {
        events.clear();
        Press("Facebook");
        platform.facebook.answerLogin(each.login);
        // A login that failed or was cancelled asks for no profile, so there is nothing to answer.
        if (each.graph) platform.facebook.answerGraph(*each.graph);
        Run(31);
        EXPECT_THAT(events, ElementsAre("logging in", each.error));
    }
}

TEST_F(SocialSignIn, AppleSendsOnlyWhatTheCredentialHolds) {
    UseIPhone();
    // The refusal keeps the app at the welcome, where the button can be pressed again for the
    // second case.
    server.Refuse(APPLE, 403, "No");
    LaunchSignedOut();
    // The Apple client has to be updated by the app as it runs.
    EXPECT_GE(platform.appleSignIn.updates, 1);
    const std::pair<AppleCredential, const char*> cases[] = {
        {{.userId = "a1"}, R"({"serviceData": {"id": "a1", "scope": ""}, "options": {"profile": {}}})"},
        {{.userId = "a1",
          .fullName = AppleCredential::Name{"Al", "Ma"},
          .email = "a@b",
          .authorizationCode = "codeSecret",
          .identityToken = "idSecret"},
         R"({"serviceData": {"id": "a1", "accessToken": "codeSecret", "idToken": "idSecret",
                             "name": {"firstName": "Al", "lastName": "Ma"}, "email": "a@b", "scope": "name email"},
             "options": {"profile": {"name": {"firstName": "Al", "lastName": "Ma"}, "email": "a@b"}}})"}};
    for (const auto& [credential, expected] : cases) {
        Press("Apple");
        platform.appleSignIn.succeed(credential);
        Run(1);
        EXPECT_EQ(server.Calls(APPLE).back().first(), Json::parse(expected));
        // The 401 is the app's own code, and the server's 403 is put after the reason.
        EXPECT_EQ(events.back(), "401 No (403)");
    }
    EXPECT_EQ(platform.appleSignIn.logins.at(0).nonce.size(), 44);
    // A nonce ties an answer to one request, so each login needs a fresh one.
    EXPECT_NE(platform.appleSignIn.logins.at(0).nonce, platform.appleSignIn.logins.at(1).nonce);
}

TEST_F(SocialSignIn, AppleWithoutAClientFailsCleanly) {
    LaunchSignedOut();
    EXPECT_FALSE(Shown("Dialogs/Onboarding/Apple"));
    // Calls the manager directly, since there is no button to press, and still has to get an error
    // and not silence.
    users().SignInWithApple();
    Step();
    EXPECT_THAT(events, ElementsAre("logging in", "428 Sign In With Apple not supported on this platform"));
}

TEST_F(SocialSignIn, AQuickSignInThatFailsLateLeavesAPasswordSignInAlone) {
    UseIPhone();
    LaunchSignedOut();
    // The rest of the test depends on a quick attempt being open at this point.
    ASSERT_EQ(platform.appleSignIn.quickLogins, 1);
    users().LoginWithPassword("ana", "hunter22");
    // The failure belongs to the quick attempt and must not end the password sign-in that has
    // begun since.
    platform.appleSignIn.fail({1001, "Cancelled"});
    ASSERT_TRUE(AwaitSignIn());
    EXPECT_EQ(settings().credentials.loginMethod, "password");
}

TEST_F(SocialSignIn, AQuickSignInThatFailsLateLeavesTheSameProvidersSignInAlone) {
    LaunchSignedOut();
    Press("Facebook");
    // The silent attempt comes back empty after the press. Both attempts are Facebook's, so the
    // provider's name is not enough to tell them apart.
    platform.facebook.answerStatus({});
    platform.facebook.isLoggedIn = true;
    platform.facebook.answerLogin(facebookAccount);
    platform.facebook.answerGraph({.body = R"({"id": "f1"})"});
    EXPECT_TRUE(AwaitSignIn());
}

TEST_F(SocialSignIn, LinkingAProviderLeavesTheSessionAsItIs) {
    LaunchSignedIn();
    Watch();
    platform.browser.SendMessage("linkWithGoogle");
    // The message from the browser needs a few frames to reach the Google client.
    Run(0.2);
    platform.googleSignIn.answer(googleAccount);
    Run(1);
    EXPECT_EQ(server.Calls(GOOGLE).size(), 1);
    // The server is asked for the trade, but its token must not start a new login or change the
    // stored method.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(settings().credentials.loginMethod, "password");
}

TEST_F(SocialSignIn, ATokenCheckRefusesOnlyWhenTheProviderSaysSo) {
    // Makes the Facebook check ask over the network, which the next test shows it does not do by
    // default.
    config.Set("users.facebook.checkTokenExpiration", true);
    secrets() = {{"auth.google.userId", "g1"}, {"auth.google.idToken", "a&Secret"}};
    // These are in the plain preferences and not in the protected store, and have to be found
    // there too.
    platform.preferences.values = {{"auth.facebook.userId", "f1"},
                                   {"auth.facebook.accessToken", "oldSecret"}};
    Launch();
    // The ampersand in the token is sent as %26, as it would otherwise end the parameter and cut
    // the token to a.
    for (const auto& [method, address] : {std::pair{"google", "/oauth2/v3/tokeninfo?id_token=a%26Secret"},
                                          std::pair{"facebook", "/me?access_token=oldSecret"}}) {
        // A status of 0 stands for no answer at all. It grants, so a bad connection does not sign
        // the user out, while a 400 refuses.
        for (const auto& [status, expected] : {std::pair{200, true}, {400, false}, {0, true}}) {
            Check(method);
            const auto exchange = platform.http.Open(address).at(0);
            EXPECT_EQ(exchange->request.timeoutSeconds, 5);
            status ? exchange->Answer(status) : exchange->Fail(RequestState::TimedOut);
            Step();
            // An empty granted equals neither value, so a check that has not answered fails here
            // as well.
            EXPECT_EQ(granted, expected) << method << " " << status;
        }
    }
}

TEST_F(SocialSignIn, SomeChecksNeedNoRequest) {
    Launch();
    // Nothing is stored for the first three and the last is no known provider, so all four are
    // refused at once.
    for (const char* method : {"apple", "facebook", "google", "other"})
        EXPECT_EQ(Check(method), false) << method;
    secrets() = {{"auth.facebook.userId", "f1"}, {"auth.facebook.accessToken", "accessSecret"}};
    Restart();
    // A stored token is enough for Facebook as long as the check of its expiry is not turned on.
    EXPECT_EQ(Check("facebook"), true);
    EXPECT_THAT(platform.http.exchanges, IsEmpty());
}

TEST_F(SocialSignIn, AppleGrantsOnlyAnAuthorizedCredential) {
    UseIPhone();
    // Needs to be there, as without a stored user id the check would refuse before asking Apple.
    secrets()["auth.apple.userId"] = "a1";
    Launch();
    using enum AppleCredentialState;
    for (const auto state : {Authorized, Revoked, NotFound, Transferred}) {
        Check("apple");
        platform.appleSignIn.answerState(state);
        EXPECT_EQ(granted, state == Authorized);
    }
    Check("apple");
    platform.appleSignIn.fail({1000, "Unknown"});
    // An error from Apple refuses, unlike a request to Google or Facebook that times out.
    EXPECT_EQ(granted, false);
}

TEST_F(SocialSignIn, AFailedFacebookInitialisationIsRepeatedInTheForeground) {
    Launch();
    // Takes the callback out before calling it while isInitialized is still false, which is a
    // failed start. The slot is then empty, so the later call works only if the app has begun to
    // initialise again.
    std::exchange(platform.facebook.finishInitializing, nullptr)();
    EXPECT_EQ(Logged("Failed to Initialize Facebook SDK"), 1);
    EXPECT_EQ(platform.facebook.activations, 0);

    SetPaused(true);
    SetPaused(false);
    platform.facebook.isInitialized = true;
    platform.facebook.finishInitializing();
    SetPaused(true);
    // This activation comes from the completed start, as going into the background adds none.
    // Coming back then adds the second.
    EXPECT_EQ(platform.facebook.activations, 1);
    SetPaused(false);
    EXPECT_EQ(platform.facebook.activations, 2);
}

}  // namespace
}  // namespace Vantle::Testing
