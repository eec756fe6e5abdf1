/*
 * Answers sign-in requests for Apple, Facebook and Google with made-up accounts and fresh tokens.
 * A consent flag per provider, kept in the preferences, decides whether a request that shows no
 * sign-in succeeds. An explicit sign-in sets that flag, and for Facebook and Google then takes the
 * silent path. Results do not come back as return values: Apple's wait in a list until Update
 * runs, the others are posted to the main queue.
 */
#include "device/simulated_sign_in.h"

#include <utility>

#include "engine/json.h"
#include "platform/crypto.h"

namespace Vantle::Desktop {
namespace {

constexpr auto NOT_AVAILABLE = "Not available on the desktop outside the Development environment";
constexpr auto NOT_SIGNED_IN = "Nobody has signed in on this device";
constexpr auto APPLE_USER_ID = "simulated-apple-user";
constexpr auto FACEBOOK_USER_ID = "simulated-facebook-user";
// These are the numbers of Apple's own authorization errors, so callers can treat them as they
// would on a phone.
constexpr int APPLE_UNKNOWN_ERROR = 1000, APPLE_CANCELLED = 1001;
constexpr int GOOGLE_SIGN_IN_REQUIRED = 4, GOOGLE_NOT_CONNECTED = 17;

std::string MadeUpToken() {
    return "simulated-token-" + NewGuid();
}

// The user id stays the same while both tokens are new on each call. Name and email are left empty
// for Login to fill.
AppleCredential MadeUpAppleCredential() {
    return {.userId = APPLE_USER_ID, .authorizationCode = MadeUpToken(), .identityToken = MadeUpToken()};
}

}  // namespace

SimulatedConsent::SimulatedConsent(const SimulatedAccounts& accounts, const std::string& provider)
    : accounts_(accounts), key_("simulated.signedIn." + provider) {}

// A key stored by an earlier Development run does not count while the accounts are unavailable.
bool SimulatedConsent::given() const {
    return accounts_.available && accounts_.preferences.Get(key_);
}

void SimulatedConsent::Give() {
    // Facebook and Google call this without checking first, so the check here keeps an unavailable
    // environment from storing consent.
    if (accounts_.available) accounts_.preferences.Set(key_, "1");
}

// Works in any environment, so signing out also clears a key left from a Development run.
void SimulatedConsent::Withdraw() {
    accounts_.preferences.Remove(key_);
}

SimulatedAppleSignIn::SimulatedAppleSignIn(const SimulatedAccounts& accounts, const Device& device)
    : accounts_(accounts), device_(device) {}

bool SimulatedAppleSignIn::supported() const {
    return device_.info().isIPhone();
}

bool SimulatedAppleSignIn::Available(const Failure& failed) {
    // The failure is queued rather than called here, so it arrives by the same route as a success.
    // A caller that gets false must return at once, or the request would be answered twice.
    if (!accounts_.available) answers_.push_back([failed] { failed({APPLE_UNKNOWN_ERROR, NOT_AVAILABLE}); });
    return accounts_.available;
}

void SimulatedAppleSignIn::GetCredentialState(const std::string& userId,
                                              std::function<void(AppleCredentialState)> done,
                                              Failure failed) {
    if (!Available(failed)) return;
    // Settled when the question is asked, not when Update delivers the answer. A foreign user id
    // gives NotFound even with consent.
    const bool known = consent_.given() && userId == APPLE_USER_ID;
    answers_.push_back(
        [done, known] { done(known ? AppleCredentialState::Authorized : AppleCredentialState::NotFound); });
}

void SimulatedAppleSignIn::Login(const LoginOptions& options, Success done, Failure failed) {
    if (!Available(failed)) return;
    AppleCredential credential = MadeUpAppleCredential();
    // Must be read before Give below. Apple hands out name and email only at the first
    // authorization, so a second Login gets neither, whatever the options ask for.
    if (!consent_.given()) {
        if (options.fullName) credential.fullName = {"Alma", "Example"};
        if (options.email) credential.email = "alma@example.invalid";
    }
    consent_.Give();
    answers_.push_back([done, credential] { done(credential); });
}

void SimulatedAppleSignIn::QuickLogin(Success done, Failure failed) {
    if (!Available(failed)) return;
    // Unlike Login, this does not give consent; without an earlier Login it ends as cancelled.
    if (!consent_.given()) return answers_.push_back([failed] { failed({APPLE_CANCELLED, NOT_SIGNED_IN}); });
    answers_.push_back([done] { done(MadeUpAppleCredential()); });
}

void SimulatedAppleSignIn::Update() {
    // The list is emptied before the loop, so a callback may make a new request: it lands in the
    // fresh list and is answered by the next Update.
    for (const auto& answer : std::exchange(answers_, {})) answer();
}

void SimulatedFacebookSdk::Initialize(std::function<void()> done) {
    // Set at once, before the callback has run, and also where the accounts are unavailable.
    initialized_ = true;
    accounts_.mainQueue.Post(std::move(done));
}

void SimulatedFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback done) {
    consent_.Give();
    RetrieveLoginStatus(std::move(done));
}

void SimulatedFacebookSdk::RetrieveLoginStatus(LoginCallback done) {
    FacebookLoginResult result;
    if (!accounts_.available) result.error = NOT_AVAILABLE;
    // Consent implies availability, so error and token are never both set. With neither, the user
    // is simply not signed in, which is no error.
    if (consent_.given()) result.accessToken = {FACEBOOK_USER_ID, MadeUpToken()};
    accounts_.mainQueue.Post([done, result] { done(result); });
}

// The query is ignored: each one gets this same profile, whose id matches the one in the access
// token.
void SimulatedFacebookSdk::GraphGet(const std::string&,
                                    std::function<void(const FacebookGraphResult&)> done) {
    FacebookGraphResult result;
    if (consent_.given()) {
        result.body = JsonText({{"id", FACEBOOK_USER_ID},
                                {"email", "felix@example.invalid"},
                                {"first_name", "Felix"},
                                {"last_name", "Example"}});
    } else {
        result.error = accounts_.available ? NOT_SIGNED_IN : NOT_AVAILABLE;
    }
    accounts_.mainQueue.Post([done, result] { done(result); });
}

void SimulatedGoogleSignIn::SignIn(Completion done) {
    // Has no effect when unavailable, so the silent path then reports GOOGLE_NOT_CONNECTED.
    consent_.Give();
    SignInSilently(std::move(done));
}

void SimulatedGoogleSignIn::SignInSilently(Completion done) {
    GoogleSignInResult result;
    if (consent_.given()) {
        result.user = {.userId = "simulated-google-user",
                       .idToken = MadeUpToken(),
                       .authCode = MadeUpToken(),
                       .givenName = "Greta",
                       .familyName = "Example",
                       .email = "greta@example.invalid",
                       .displayName = "Greta Example"};
    } else {
        result.outcome = GoogleSignInResult::Outcome::Faulted;
        result.failure = accounts_.available
                             ? GoogleSignInResult::Failure{GOOGLE_SIGN_IN_REQUIRED, NOT_SIGNED_IN}
                             : GoogleSignInResult::Failure{GOOGLE_NOT_CONNECTED, NOT_AVAILABLE};
    }
    accounts_.mainQueue.Post([done, result] { done(result); });
}

}  // namespace Vantle::Desktop
