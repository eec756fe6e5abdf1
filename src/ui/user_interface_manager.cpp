/*
 * Starts the interface and ties it to the session and the web view. At application start either
 * the tutorial or the ads come up; after that, login events drive the navbar and web view events
 * drive the page handling. The small show and hide helpers check that their target exists, so
 * callers can use them at any stage. Ads have a single gate in ShowAds, which other methods call
 * without checking the conditions themselves.
 */
#include "ui/user_interface_manager.h"

#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "capture/combined_record_button.h"
#include "content/ads/ads_controller.h"
#include "content/beams/beam_manager.h"
#include "content/layers/layers_selector.h"
#include "content/radar/radar_manager.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "ui/developer/test_button.h"
#include "ui/hud/navbar.h"
#include "ui/hud/spectator_mode_toggle.h"
#include "ui/hud/splash_screen.h"
#include "ui/tutorial/tutorial_manager.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

using Ads::AdsController;
using Layers::LayersSelector;
using UserRecord = std::shared_ptr<Users::User>;

bool TutorialFinished() {
    return App::SettingsManager::instance->settings.state.tutorialFinished;
}

void SetNavbarState(NavbarState state) {
    if (Navbar::instance) Navbar::instance->SetState(state);
}

void HideOpenPage() {
    // Leaves the web view alone when no page is open, so no needless hide is requested.
    if (VantleWebView::instance->open) VantleWebView::instance->Hide(true);
}

}  // namespace

Area UserInterfaceManager::deviceSafeArea(const Screen& screen) {
    // A width of 0 stands for "not read yet". The value is static and outlives the component, so
    // WhenDestroyed clears it and the next instance reads the screen again.
    if (_deviceSafeArea.width == 0) _deviceSafeArea = screen.safeArea();
    return _deviceSafeArea;
}

bool UserInterfaceManager::isEditor() const {
    return ports().device.info().isEditor();
}

void UserInterfaceManager::WhenWoken() {
    instance = this;
    if (splash) splash->object().setActive(true);
    if (showTestButton && testButton) testButton->object().setActive(true);
}

void UserInterfaceManager::WhenStarted() {
    // The tutorial runs if it is unfinished or if debugTutorial is set; ads are shown only when
    // neither holds.
    App::ApplicationManager::instance->OnApplicationStart.Add(
        *this, [this] { !TutorialFinished() || debugTutorial ? StartTutorial() : ShowAds(); });
    // Without a connection there is no session to follow, and the web view listeners are left out
    // as well.
    if (!Networking::NetworkConnectionManager::instance) return;
    FollowSession();
    VantleWebView& webView = *VantleWebView::instance;
    webView.OnShow.Add(*this, &UserInterfaceManager::OnWebViewShow);
    webView.OnShown.Add(*this, &UserInterfaceManager::OnWebViewShown);
    webView.OnHide.Add(*this, &UserInterfaceManager::OnWebViewHide);
    webView.OnHidden.Add(*this, &UserInterfaceManager::OnWebViewHidden);
}

void UserInterfaceManager::WhenDestroyed() {
    _deviceSafeArea = {};
}

void UserInterfaceManager::FollowSession() {
    Networking::NetworkConnectionManager::instance->OnDisconnected.Add(*this,
                                                                       &UserInterfaceManager::OnDisconnected);
    Users::UserManager& users = *Users::UserManager::instance;
    users.OnLoggingIn.Add(*this, [this] {
        Log("OnLoggingIn");
        SetNavbarState(NavbarState::LoggingIn);
    });
    users.OnAuthTokensReceived.Add(*this, [this] {
        Log("OnAuthTokensReceived");
        // Fresh tokens start the waiting messages from the beginning instead of running two
        // sequences at once.
        coverRoutine_.Stop();
        coverRoutine_ = StartRoutine(CoverWaitingTime());
    });
    users.OnLoggedIn.Add(*this, [this](const UserRecord& user) {
        Log("OnLoggedIn", "Username: " + user->username);
        // Has to come before SetLoggedIn, or a pending step would later put a waiting state over
        // the logged-in navbar.
        coverRoutine_.Stop();
        if (Navbar::instance) Navbar::instance->SetLoggedIn();
    });
    users.OnLoggedOut.Add(*this, [this](const UserRecord& user) {
        Log("OnLoggedOut", "Username: " + user->username);
        HideOpenPage();
    });
}

// Fills the time between receiving the tokens and being logged in: Loading after 2 s, Wait1 after
// 4 s. A login at 3 s stops the routine, so Wait1 is not reached.
Routine UserInterfaceManager::CoverWaitingTime() {
    Log("CoverWaitingTime");
    co_await WaitSeconds(2);
    SetNavbarState(NavbarState::Loading);
    co_await WaitSeconds(2);
    SetNavbarState(NavbarState::Wait1);
}

void UserInterfaceManager::OnDisconnected() {
    Log("OnDisconnected", fmt::format("inMediaCaptureMode: {} webView open: {}", BoolText(inMediaCaptureMode),
                                      BoolText(VantleWebView::instance->open)));
    // Passing false keeps the waiting page from being shown again just before it would be hidden.
    if (inMediaCaptureMode) DisableMediaCaptureMode(false);
    HideOpenPage();
    if (Navbar::instance) Navbar::instance->SetDisconnected();
}

void UserInterfaceManager::ShowTopBar() {
    if (LayersSelector::instance) LayersSelector::instance->Show();
}

void UserInterfaceManager::HideTopBar() {
    if (LayersSelector::instance) LayersSelector::instance->Hide();
}

void UserInterfaceManager::ShowAds() {
    // Spectator mode clears adsEnabled, so calls made by other methods meanwhile have no effect.
    // An unfinished tutorial holds ads back too.
    if (adsEnabled && AdsController::instance && TutorialFinished()) AdsController::instance->Show();
}

void UserInterfaceManager::HideAds() {
    if (AdsController::instance) AdsController::instance->Hide();
}

void UserInterfaceManager::SetContentShown(bool shown) {
    const auto& ar = AR::VantleARManager::instance;
    if (ar) shown ? ar->ShowAugmentedRealityContent() : ar->HideAugmentedRealityContent();
}

void UserInterfaceManager::SetRadarShown(bool shown) {
    const auto& radar = RadarManager::instance;
    if (radar) shown ? radar->ShowRadar() : radar->HideRadar();
}

void UserInterfaceManager::SendBeam() {
    Log("SendBeam");
    BeamManager::instance->SendBeam();
}

void UserInterfaceManager::ReceiveBeam(const std::string& contextType, const std::string& contextRef,
                                       const std::string& /*contextName*/) {
    // Contexts other than a spot are ignored without a log entry.
    if (contextType == "spot") BeamManager::instance->ReceiveBeam(contextRef);
}

void UserInterfaceManager::SetSpectatorMode(bool active) {
    Log("SetSpectatorMode", fmt::format("active: {}", BoolText(active)));
    if (SpectatorModeToggle::instance) SpectatorModeToggle::instance->SetActive(active);
    if (CombinedRecordButton::instance) CombinedRecordButton::instance->setLocked(active);
    // Set before ShowAds, which reads it; in the other order, leaving spectator mode would bring
    // no ads back.
    adsEnabled = !active;
    active ? HideAds() : ShowAds();
}

void UserInterfaceManager::OnAttemptDropWhileLocked() {
    Log("OnAttemptDropWhileLocked");
    if (SpectatorModeToggle::instance) SpectatorModeToggle::instance->TogglePopup();
}

void UserInterfaceManager::StartTutorial() {
    // The instance is looked up after the delay, since the manager may come or go in the meantime.
    CallAfter(showTutorialDelay, [] {
        if (TutorialManager::instance) TutorialManager::instance->StartTutorial();
    });
}

void UserInterfaceManager::OnTutorialFinished() {
    // Takes effect only if the settings already record the tutorial as finished, because ShowAds
    // checks that again.
    ShowAds();
}

}  // namespace Vantle::UI
