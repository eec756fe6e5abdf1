/*
 * Opens the server's pages and adjusts the HUD around them. Requests pass through checks on
 * recording and, for most pages, login and onboarding before they reach the web view. The web view
 * reports back in the order show, shown, hide, hidden: controls go away on show, AR content after
 * a delay once a fullscreen page is shown. Content returns on hide and the controls on hidden,
 * unless capture mode keeps them away.
 */
#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "capture/combined_record_button.h"
#include "content/ads/ad.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/user_interface_manager.h"
#include "users/user_manager.h"
#include "util/redaction.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

using Users::UserManager;

bool PageOpen(const std::string& path) {
    const auto& webView = VantleWebView::instance;
    // Compares only the beginning, so "/notifications/?show=42" still counts as the notifications
    // page.
    return webView && webView->open && webView->path.starts_with(path);
}

void SetRecordButtonInteractable(bool interactable) {
    if (CombinedRecordButton::instance) CombinedRecordButton::instance->setInteractable(interactable);
}

}  // namespace

bool UserInterfaceManager::feedOpen() const {
    return PageOpen(feedPath);
}

bool UserInterfaceManager::notificationsOpen() const {
    return PageOpen(notificationsPath);
}

std::string UserInterfaceManager::userProfilePath() const {
    // Needs a user record; ShowUserProfile makes sure of one through MayShowPage.
    return "/user/" + UserManager::instance->user()->username;
}

void UserInterfaceManager::ToggleFeed() {
    Log("ToggleFeed");
    ToggleOverlay(feedOpen(), feedPath);
}

void UserInterfaceManager::ToggleNotifications(const std::optional<std::string>& notificationId) {
    Log("ToggleNotifications", "notificationId: " + notificationId.value_or(""));
    // For id 42 the path becomes "/notifications/?show=42"; without an id it is the plain list.
    ToggleOverlay(notificationsOpen(),
                  notificationsPath + (notificationId ? "/?show=" + *notificationId : ""));
}

void UserInterfaceManager::ToggleSingleNotification(const std::string& notificationId) {
    Log("ToggleSingleNotification", "notificationId: " + notificationId);
    ToggleOverlay(notificationsOpen(), singleNotificationPath + "/" + notificationId);
}

// The caller decides what counts as open. An open overlay is hidden whatever the path says; the
// path matters only for showing.
void UserInterfaceManager::ToggleOverlay(bool isOpen, const std::string& path) {
    Log("ToggleOverlay", fmt::format("isOpen: {} suppressOverlays: {} path: {}", BoolText(isOpen),
                                     BoolText(suppressOverlays()), Util::WithoutSecrets(path)));
    // Comes before the open check, so during a recording an overlay is not closed either.
    if (suppressOverlays()) return Log("ToggleOverlay", "Suppress overlays => do nothing");
    if (isOpen) {
        Log("ToggleOverlay", "is open => hide web view");
        return VantleWebView::instance->Hide(true);
    }
    if (hideRadarOnOverlay) SetRadarShown(false);
    VantleWebView::instance->Show(path, true, false, false, true, true, VantleWebViewTransition::Top);
}

bool UserInterfaceManager::MayShowPage(const std::string& method) {
    const UserManager& users = *UserManager::instance;
    Log(method, fmt::format("suppressOverlays: {} loggedIn: {}", BoolText(suppressOverlays()),
                            BoolText(users.loggedIn)));
    // Both are needed: the flag for the session, and the record because the profile path is built
    // from its username.
    return !suppressOverlays() && users.loggedIn && users.user();
}

void UserInterfaceManager::ShowPageAfterOnboarding(const std::string& method, const std::string& path) {
    if (MayShowPage(method) && App::SettingsManager::instance->settings.state.onboardingFinished) {
        VantleWebView::instance->ShowFullscreen(path);
    }
}

void UserInterfaceManager::ShowMap() {
    ShowPageAfterOnboarding("ShowMap", mapPath);
}

void UserInterfaceManager::ShowChats() {
    ShowPageAfterOnboarding("ShowChats", chatsPath);
}

void UserInterfaceManager::StartBeam() {
    ShowPageAfterOnboarding("StartVantleBeam", beamPath);
}

void UserInterfaceManager::ShowUserProfile() {
    if (!MayShowPage("ShowUserProfile")) return;
    const App::VantleSettingsState& state = App::SettingsManager::instance->settings.state;
    // The page receives the app's settings in its query, for example
    // "/user/ann?spotsnearbynotifications=true&quickphotoshots=false&savetoalbum=false". An album
    // choice that has not been made is sent as false.
    std::string path = fmt::format("{}?spotsnearbynotifications={}&quickphotoshots={}&savetoalbum={}",
                                   userProfilePath(), state.spotsNearbyNotificationsEnabled,
                                   state.quickPhotoShots, state.savePhotosToAlbum == NullableBool::True);
    // The high definition choice is passed along only where low definition is preferred; otherwise
    // the page gets no hdmode at all.
    if (App::ApplicationManager::instance->preferLowDefinitionMode) {
        path += fmt::format("&hdmode={}", state.highDefinitionMode);
    }
    VantleWebView::instance->ShowFullscreen(path);
}

void UserInterfaceManager::ShowAd(const Ads::Ad& ad) {
    // Unlike the other pages, an ad opens without a check for login, onboarding or a running
    // recording.
    VantleWebView::instance->ShowFullscreen(ad.context.path);
}

void UserInterfaceManager::OnWebViewShow(const std::string& path) {
    Log("OnShow", "path: " + Util::WithoutSecrets(path));
    // In the Windows editor the controls stay usable while a page is open.
    if (ports().device.info().isWindowsEditor()) return;
    Log("OnShow", "Disabling combined record button");
    SetRecordButtonInteractable(false);
    // The previous page may have closed less than showLayersSelectorDelay ago, and its timer would
    // bring the top bar back.
    showTopBarRoutine_.Stop();
    HideTopBar();
    HideAds();
}

void UserInterfaceManager::OnWebViewShown(const std::string& path) {
    Log("OnShown", "path: " + Util::WithoutSecrets(path));
    if (ports().device.info().isWindowsEditor() || !VantleWebView::instance->fullscreen()) return;
    Log("OnShown", "Web view in fullscreen => hide AR content");
    hideContentRoutine_.Stop();
    // Only fullscreen pages hide the content, since others leave the AR view visible. If the page
    // hides before the delay is over, OnWebViewHide stops this timer.
    hideContentRoutine_ = CallAfter(hideARContentDelay, [this] { SetContentShown(false); });
}

void UserInterfaceManager::OnWebViewHide() {
    Log("OnHide");
    hideContentRoutine_.Stop();
    // In capture mode the content stays as it is; LeaveMediaCaptureMode or the next hide brings it
    // back.
    if (!inMediaCaptureMode) {
        Log("OnHide", "Not in media capture mode => show AR content");
        SetContentShown(true);
    }
    if (hideRadarOnOverlay) SetRadarShown(true);
}

void UserInterfaceManager::OnWebViewHidden() {
    Log("OnHidden", "Enable combined record button");
    // Done in capture mode too, where the user needs the button to take the item the page asked
    // for.
    SetRecordButtonInteractable(true);
    if (inMediaCaptureMode) return;
    Log("OnHidden", "Not in media capture mode => show layers selector");
    showTopBarRoutine_.Stop();
    showTopBarRoutine_ = CallAfter(showLayersSelectorDelay, [this] {
        // Checked again when the delay ends, because another page may have opened by then.
        if (!VantleWebView::instance->open) ShowTopBar();
    });
    ShowAds();
}

}  // namespace Vantle::UI
