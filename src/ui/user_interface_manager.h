/*
 * Declares the one component that coordinates the HUD, the AR content, recording and the web
 * pages. Its methods share a few flags, above all inMediaCaptureMode, and four routine handles for
 * delayed changes. A method that reverses a delayed change stops its routine first, so an old
 * timer cannot undo a newer state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ar/vantle_ar_manager.h"
#include "capture/recording_types.h"
#include "engine/component.h"
#include "engine/math.h"
#include "util/logging.h"

class TestButton;

namespace Vantle::inline Platform {
class Screen;
}

namespace Vantle::Ads {
class Ad;
}

namespace Vantle::UI {

class SplashScreen;

// Decides what is on the screen: the AR view with its controls, or one of the server's pages over it.
class UserInterfaceManager : public Component, public Util::ILoggable {
public:
    // Set in WhenWoken, so it is not available before the component wakes.
    static inline Handle<UserInterfaceManager> instance;

    // Read from the screen once, then remembered.
    static Area deviceSafeArea(const Screen& screen);

    void ToggleFeed();
    void ToggleNotifications(const std::optional<std::string>& notificationId);
    void ToggleSingleNotification(const std::string& notificationId);
    void ShowMap();
    void ShowChats();
    void StartBeam();
    void ShowUserProfile();
    void ShowAd(const Ads::Ad& ad);

    void SendBeam();
    void ReceiveBeam(const std::string& contextType, const std::string& contextRef,
                     const std::string& contextName);

    // A page has the app capture one item for it, and waits behind the camera meanwhile.
    void EnableMediaCaptureMode(RecordingMode mode);
    // With showWebView the page that asked for the capture comes back; a lost connection passes
    // false.
    void DisableMediaCaptureMode(bool showWebView);
    void CancelMediaCaptureMode();

    void PrepareRecording();
    void StartRecording(std::int64_t maxDurationSeconds);
    void StopRecording();
    void SwapCamera();
    void SetCameraFacingDirection(AR::VantleARCameraFacingDirection direction);

    void ShowTopBar();
    void HideTopBar();
    void ShowAds();
    void HideAds();
    void SetSpectatorMode(bool active);
    void OnAttemptDropWhileLocked();
    void StartTutorial();
    void OnTutorialFinished();

    bool feedOpen() const;
    bool notificationsOpen() const;
    bool overlayOpen() const { return feedOpen() || notificationsOpen(); }
    std::string userProfilePath() const;
    AR::VantleARCameraFacingDirection cameraFacingDirection() const;
    bool isRecording() const;
    bool spawningSpot() const;
    // While this holds, overlays can be neither opened nor closed by toggling, and the page
    // methods guarded by MayShowPage do nothing.
    bool suppressOverlays() const { return isRecording() || spawningSpot(); }
    bool isEditor() const;

    Handle<SplashScreen> splash;
    Handle<TestButton> testButton;
    bool showTestButton = false;
    // Applies in both directions: the radar is hidden when an overlay opens and shown again when
    // the web view hides.
    bool hideRadarOnOverlay = false;
    // Starts the tutorial even if the settings say it is finished.
    bool debugTutorial = false;
    // In seconds.
    float hideARContentDelay = 1;
    // Measured from the moment the web view is fully hidden.
    float showLayersSelectorDelay = 0.5f;
    float showTutorialDelay = 4;

    // Also used as prefixes to recognise the open page, so a path must not be the beginning of an
    // unrelated one.
    std::string feedPath = "/feed";
    std::string notificationsPath = "/notifications";
    std::string singleNotificationPath = "/notification";
    std::string mapPath = "/share/location";
    std::string chatsPath = "/chats";
    std::string beamPath = "/beam/send";

    // Stays true for a second after DisableMediaCaptureMode, until LeaveMediaCaptureMode has run.
    bool inMediaCaptureMode = false;
    bool adsEnabled = true;
    // Used by SwapCamera in the editor in place of the AR manager's direction.
    AR::VantleARCameraFacingDirection editorFacingDirection = AR::VantleARCameraFacingDirection::World;

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void FollowSession();
    Routine CoverWaitingTime();
    void OnDisconnected();
    void OnWebViewShow(const std::string& path);
    void OnWebViewShown(const std::string& path);
    void OnWebViewHide();
    void OnWebViewHidden();

    void ToggleOverlay(bool isOpen, const std::string& path);
    bool MayShowPage(const std::string& method);
    void ShowPageAfterOnboarding(const std::string& method, const std::string& path);
    void LeaveMediaCaptureMode();
    void SetContentShown(bool shown);
    void SetRadarShown(bool shown);

    static inline Area _deviceSafeArea;
    // Each handle holds at most one pending change of its kind.
    RoutineHandle coverRoutine_, hideContentRoutine_, showTopBarRoutine_, leaveCaptureRoutine_;
};

}  // namespace Vantle::UI
