/*
 * Switches the screen between normal use, capturing for a web page, and recording. Capture mode is
 * entered at once but left a second after it is disabled, and inMediaCaptureMode stays true until
 * then. The other methods read that flag to decide whether the AR content, top bar and ads are
 * theirs to change. Facing the user also swaps the radar for the face mask button.
 */
#include <fmt/format.h>

#include "ar/masks/face_mask_button.h"
#include "capture/combined_record_button.h"
#include "capture/recording_controller.h"
#include "capture/recording_timer.h"
#include "content/layers/layers_manager.h"
#include "platform/text.h"
#include "ui/hud/item_title.h"
#include "ui/hud/navbar.h"
#include "ui/user_interface_manager.h"
#include "upload/upload_spooling_indicator.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

using AR::VantleARManager;
using Direction = AR::VantleARCameraFacingDirection;

std::string_view DirectionName(Direction direction) {
    if (direction == Direction::World) return "World";
    return direction == Direction::User ? "User" : "None";
}

void HideItemTitle() {
    if (ItemTitle::instance) ItemTitle::instance->HideImmediately();
}

}  // namespace

bool UserInterfaceManager::isRecording() const {
    return RecordingController::instance &&
           RecordingController::instance->recordingStatus != RecordingStatus::Idle;
}

bool UserInterfaceManager::spawningSpot() const {
    return CombinedRecordButton::instance && CombinedRecordButton::instance->spawningSpot();
}

void UserInterfaceManager::EnableMediaCaptureMode(RecordingMode mode) {
    Log("EnableMediaCaptureMode", fmt::format("mode: {}", NameOf(mode)));
    // A leave still pending from the previous capture would otherwise end this one within a
    // second.
    leaveCaptureRoutine_.Stop();
    // Must be set before the web view is hidden below, because OnWebViewHide brings the AR content
    // back when the flag is false.
    inMediaCaptureMode = true;
    Layers::LayersManager::instance->layersDialogEnabled = false;
    if (UploadSpoolingIndicator::instance) UploadSpoolingIndicator::instance->Hide();
    if (Navbar::instance) Navbar::instance->EnableMediaCaptureMode();
    if (RecordingController::instance) RecordingController::instance->EnableMediaCaptureMode(mode, false);
    HideItemTitle();
    if (VantleWebView::instance) VantleWebView::instance->Hide(false);
}

// Does nothing outside capture mode. With showWebView the waiting page returns first, and the
// controls follow a second later.
void UserInterfaceManager::DisableMediaCaptureMode(bool showWebView) {
    Log("DisableMediaCaptureMode", fmt::format("showWebView: {}", BoolText(showWebView)));
    if (!inMediaCaptureMode) return;
    if (showWebView && VantleWebView::instance) VantleWebView::instance->ShowFullscreen(std::nullopt);
    Log("DisableMediaCaptureModeDelayed");
    // A second call during the wait does not extend it: disabled at 0 s and again at 0.6 s, the
    // mode still ends at 1 s.
    if (!leaveCaptureRoutine_.running())
        leaveCaptureRoutine_ = CallAfter(1, [this] { LeaveMediaCaptureMode(); });
}

void UserInterfaceManager::LeaveMediaCaptureMode() {
    Layers::LayersManager::instance->layersDialogEnabled = true;
    if (UploadSpoolingIndicator::instance) UploadSpoolingIndicator::instance->Show();
    if (Navbar::instance) Navbar::instance->DisableMediaCaptureMode();
    if (RecordingController::instance) RecordingController::instance->DisableMediaCaptureMode();
    // Runs while inMediaCaptureMode is still true, so turning the camera back does not show the AR
    // content. Whether it may appear is decided below, by whether a page is open.
    SetCameraFacingDirection(Direction::World);
    inMediaCaptureMode = false;

    // With no page to come back to, no hide follows that would bring back the AR view.
    if (VantleWebView::instance && VantleWebView::instance->open) return;
    SetContentShown(true);
    ShowTopBar();
    ShowAds();
}

void UserInterfaceManager::CancelMediaCaptureMode() {
    Log("CancelMediaCaptureMode", fmt::format("inMediaCaptureMode: {}", BoolText(inMediaCaptureMode)));
    if (!inMediaCaptureMode) return;
    Log("CancelMediaCaptureMode", "Disabling media capture mode");
    DisableMediaCaptureMode(true);
}

void UserInterfaceManager::PrepareRecording() {
    // In capture mode the content is left as it is, here and in StopRecording.
    if (!inMediaCaptureMode) SetContentShown(false);
}

void UserInterfaceManager::StartRecording(std::int64_t maxDurationSeconds) {
    Log("StartRecording", fmt::format("maxDuration: {} inMediaCaptureMode: {}", maxDurationSeconds,
                                      BoolText(inMediaCaptureMode)));
    if (!inMediaCaptureMode) {
        HideTopBar();
        HideAds();
    }
    RecordingTimer::instance->StartTimer(maxDurationSeconds);
    CombinedRecordButton::instance->StartRecordingFeedback();
}

void UserInterfaceManager::StopRecording() {
    Log("StopRecording", fmt::format("inMediaCaptureMode: {}", BoolText(inMediaCaptureMode)));
    RecordingTimer::instance->StopTimer();
    CombinedRecordButton::instance->StopRecordingFeedback();
    // StartRecording hid nothing in capture mode, so there is nothing to restore.
    if (inMediaCaptureMode) return;
    ShowTopBar();
    ShowAds();
    SetContentShown(true);
}

Direction UserInterfaceManager::cameraFacingDirection() const {
    return VantleARManager::instance ? VantleARManager::instance->cameraFacingDirection() : Direction::None;
}

void UserInterfaceManager::SwapCamera() {
    // The editor keeps its own direction, so swapping works there without an AR manager. On a
    // device, Direction::None counts as not facing the world, and the swap asks for World.
    const Direction current = isEditor() ? editorFacingDirection : cameraFacingDirection();
    const Direction other = current == Direction::World ? Direction::User : Direction::World;
    if (isEditor()) editorFacingDirection = other;
    SetCameraFacingDirection(other);
}

void UserInterfaceManager::SetCameraFacingDirection(Direction direction) {
    Log("SetCameraFacingDirection", fmt::format("direction: {}", DirectionName(direction)));
    const auto& ar = VantleARManager::instance;
    // On a device, an unchanged direction ends here, so content and radar are not switched again.
    // The editor always goes on, possibly without an AR manager, hence the check before the call
    // below.
    if (!isEditor() && (!ar || !ar->supportsSelfies() || direction == cameraFacingDirection())) return;

    const bool selfie = direction == Direction::User;
    if (selfie && !inMediaCaptureMode) {
        SetContentShown(false);
        HideItemTitle();
    }
    if (ar) ar->SetCameraFacingDirection(direction);
    SetRadarShown(!selfie);
    if (const auto& button = FaceMaskButton::instance) selfie ? button->Show() : button->Hide();
    // Counterpart of the hiding above: outside capture mode, AR content is shown only while the
    // camera faces the world.
    if (!selfie && !inMediaCaptureMode) SetContentShown(true);
}

}  // namespace Vantle::UI
