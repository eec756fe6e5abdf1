/*
 * Gives the sign-in tests a launched app and one list of what the user manager announces. Sign-in
 * steps, network errors and login errors go into the same list, so a test can check their order
 * and that nothing came twice.
 */
#pragma once

#include "app/settings_manager.h"
#include "engine/widgets.h"
#include "support/app_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"

namespace Vantle::Testing {

// The app, with a record of what the user manager announces.
class SessionTest : public AppTest {
protected:
    // Usable once the app has been launched, as the manager is part of it.
    static Users::UserManager& users() { return *Users::UserManager::instance; }
    static App::VantleSettings& settings() { return App::SettingsManager::instance->settings; }
    // Empty when there is none.
    static std::string ShownDialog() {
        const auto dialog = UI::DialogManager::instance->activeDialog;
        return dialog ? dialog->type() : "";
    }

    void Watch() {
        users().OnLoggingIn.Add(*this, [this] { events.push_back("logging in"); });
        users().OnAuthTokensReceived.Add(*this, [this] { events.push_back("tokens"); });
        users().OnLoggedIn.Add(*this, [this](const auto&) { events.push_back("logged in"); });
        users().OnLoggedOut.Add(*this, [this](const auto&) { events.push_back("logged out"); });
        // Network errors are kept as the bare code, such as 408, and login errors below as code
        // and reason, such as 401 Busy.
        users().OnNetworkError.Add(*this, [this](const auto& error) { events.push_back(error.errorCode); });
        users().OnLogInError.Add(*this, [this](int code, const std::string& reason) {
            events.push_back(fmt::format("{} {}", code, reason));
        });
    }
    // Up to the welcome, with the link open.
    void LaunchSignedOut() {
        Launch();
        Watch();
        Run(1);
    }
    [[nodiscard]] bool AwaitSignIn() {
        return RunUntil([] { return users().loggedIn; }, 10);
    }
    // Gives the store itself, so what a test writes before a launch or restart is what the app
    // finds then.
    std::map<std::string, std::string>& secrets() { return platform.protectedStore.values; }

    std::vector<std::string> events;
};

}  // namespace Vantle::Testing
