/*
 * Switches the bar between a status line with a coloured light and its buttons. WhenStarted picks
 * one of them from the login state, and SetLoggedIn and SetDisconnected change it later. SetState
 * alone changes just the text and the light, so the status has to be shown for it to be seen.
 */
#include "ui/hud/navbar.h"

#include "platform/ports.h"
#include "users/user_manager.h"

namespace Vantle::UI {

void Navbar::WhenWoken() {
    instance = this;
    animator = object().component<Animator>();
}

void Navbar::WhenStarted() {
    Users::UserManager::instance->loggedIn ? SetLoggedIn() : SetDisconnected();
}

void Navbar::SetState(NavbarState state) {
    if (!statusText || !statusLight) return;
    const auto show = [this](const std::optional<LocalizedText>& text, Color light) {
        statusLight->setColor(light);
        if (text) statusText->setText(ports().texts.Get(*text));
    };
    switch (state) {
        case NavbarState::Disconnected:
            return show(stringConnecting, disconnected);
        case NavbarState::LoggingIn:
            return show(stringLoggingIn, connecting);
        case NavbarState::Loading:
            // Hands the light its own colour back, so that loading keeps the colour of the state
            // before it.
            return show(stringLoading, statusLight->color());
        case NavbarState::Wait1:
            return show(stringWait1, statusLight->color());
        case NavbarState::Ready:
            return show(stringReady, connected);
    }
}

void Navbar::SetLoggedIn() {
    SetState(NavbarState::Ready);
    // The ready text stays for a second before the buttons take its place.
    CallAfter(1, [this] { HideStatus(); });
}

void Navbar::SetDisconnected() {
    ShowStatus();
    SetState(NavbarState::Disconnected);
}

void Navbar::SetStatusShown(bool shown) {
    status->setActive(shown);
    buttons->setActive(!shown);
    // The radar button is optional, while status and buttons have to be set.
    if (radarButton) radarButton->setActive(!shown);
}

void Navbar::EnableMediaCaptureMode() {
    animator->SetTrigger("Photo Shot");
}

void Navbar::DisableMediaCaptureMode() {
    animator->SetTrigger("Idle");
}

}  // namespace Vantle::UI
