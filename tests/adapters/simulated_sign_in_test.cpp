/*
 * Signs in with three simulated providers at once and writes the outcome as three characters, a
 * letter for an account and a dash for a refusal. SignInEverywhere builds new provider objects on
 * each call, so what is remembered between calls has to come from the fixture's preferences and
 * device. The tests chain such calls to see when a silent sign-in succeeds.
 */
#include "device/simulated_sign_in.h"

#include <gtest/gtest.h>

#include "support/fakes/fake_device.h"
#include "support/fakes/fake_storage.h"

namespace Vantle::Desktop {
namespace {

class SimulatedSignIn : public testing::Test {
protected:
    // The initials of the providers that gave an account. Each has to answer, and not within the call.
    std::string SignInEverywhere(bool development, bool silently) {
        const SimulatedAccounts accounts{queue, preferences, development};
        SimulatedAppleSignIn apple(accounts, device);
        SimulatedFacebookSdk facebook(accounts);
        SimulatedGoogleSignIn google(accounts);

        std::string outcome;
        const auto appleDone = [&](const AppleCredential&) { outcome += "A"; };
        const auto appleFailed = [&](const AppleError&) { outcome += "-"; };
        const auto facebookDone = [&](const FacebookLoginResult& result) {
            outcome += result.accessToken ? "F" : "-";
        };
        const auto googleDone = [&](const GoogleSignInResult& result) {
            outcome += result.failure ? "-" : "G";
        };
        if (silently) {
            apple.QuickLogin(appleDone, appleFailed);
            facebook.RetrieveLoginStatus(facebookDone);
            google.SignInSilently(googleDone);
        } else {
            apple.Login({}, appleDone, appleFailed);
            facebook.LogInWithReadPermissions({}, facebookDone);
            google.SignIn(googleDone);
        }
        // An answer given within the call would already have left a character here. The callbacks
        // refer to the local string, so the answers must be delivered before the method returns.
        EXPECT_EQ(outcome, "");
        apple.Update();
        queue.Drain();
        return outcome;
    }

    MainQueue queue;
    Testing::FakeKeyValueStore preferences;
    Testing::FakeDevice device;
};

TEST_F(SimulatedSignIn, SilentSignInWorksFromAnInteractiveOneUntilTheSignOut) {
    // Nothing is stored at first, so the silent attempt gives "---". After the interactive one,
    // new objects find the accounts. The sign-outs also go through new objects and clear two of
    // them; Apple's is not signed out, hence "A--".
    EXPECT_EQ(SignInEverywhere(true, true), "---");
    EXPECT_EQ(SignInEverywhere(true, false), "AFG");
    EXPECT_EQ(SignInEverywhere(true, true), "AFG");
    SimulatedFacebookSdk({queue, preferences, true}).LogOut();
    SimulatedGoogleSignIn({queue, preferences, true}).SignOut();
    EXPECT_EQ(SignInEverywhere(true, true), "A--");
}

TEST_F(SimulatedSignIn, NoAccountIsGivenOutsideDevelopment) {
    // Stores accounts first, so that the refusals below hold even when there is something to
    // remember.
    SignInEverywhere(true, false);
    EXPECT_EQ(SignInEverywhere(false, false), "---");
    EXPECT_EQ(SignInEverywhere(false, true), "---");
}

}  // namespace
}  // namespace Vantle::Desktop
