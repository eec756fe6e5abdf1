/*
 * Sorts presses on a single button by their length and passes them to RecordingController as photo
 * or video clicks. With quick photo shots, OnPointerDown starts a wait that begins a video if it
 * runs out, and OnPointerUp takes a photo if it comes before that. The controller reports back
 * through UpdateState, and the status stored there decides whether the next release stops a
 * recording. Requesting a photo or stopping a video blocks the button, and OnSpotOpen or
 * OnCaptureEndedWithoutSpot answers that block.
 */
#include "capture/combined_record_button.h"

#include <fmt/format.h>

#include "app/settings_manager.h"
#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "content/activation/activate_vantle_on_enter.h"
#include "content/activation/activate_vantle_on_tap.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/user_interface_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

// Asks the controller and not this button's own recordingStatus, because the controller moves to
// Starting without calling UpdateState here.
bool ControllerIdle() {
    return RecordingController::instance->recordingStatus == RecordingStatus::Idle;
}

}  // namespace

void CombinedRecordButton::WhenWoken() {
    instance = this;
}

void CombinedRecordButton::WhenStarted() {
    RecordingController::instance->OnSpotOpen.Add(*this, &CombinedRecordButton::OnSpotOpen);
    if (const auto webView = VantleWebView::instance) {
        webView->OnShow.Add(*this, [this](const auto&) { pageShowing_ = true; });
        webView->OnHidden.Add(*this, [this] { pageShowing_ = false; });
    }
}

bool CombinedRecordButton::debug() const {
    return RecordingManager::instance->runBenchmark;
}

bool CombinedRecordButton::quickPhotoShots() const {
    const auto settings = App::SettingsManager::instance;
    return settings && settings->settings.state.quickPhotoShots;
}

void CombinedRecordButton::LogState(std::string_view method) {
    Log(method,
        fmt::format("locked:{} interactable:{} quickPhotoShots:{} recordingStatus:{}", BoolText(locked_),
                    BoolText(interactable_), BoolText(quickPhotoShots()), NameOf(recordingStatus)));
}

void CombinedRecordButton::OnPointerDown() {
    LogState("OnPointerDown");
    // Raised ahead of the checks, so listeners hear of presses on a locked or blocked button too.
    OnTap.Raise();
    if (locked_) {
        Log("OnPointerDown", "button is locked");
        if (interactable_) UserInterfaceManager::instance->OnAttemptDropWhileLocked();
        return;
    }
    if (!interactable_ || !quickPhotoShots()) return;
    pointerDownTime = scene().realSeconds();
    if (recordingStatus == RecordingStatus::Recording) return;
    Log("OnPointerDown", "wait for long press");
    // A wait left over from an earlier press would otherwise start a video in the middle of this
    // one.
    longPress_.Stop();
    longPress_ = StartRoutine(WaitForLongPress());
}

Routine CombinedRecordButton::WaitForLongPress() {
    co_await WaitSeconds(longPressThreshold);
    Log("WaitForLongPress", "long press detected");
    StartVideoRecording();
}

void CombinedRecordButton::OnPointerUp() {
    LogState("OnPointerUp");
    if (!interactable_ || locked_) return;
    // Covers both ways a video can have begun, by a hold that is now released or by an earlier
    // tap.
    if (recordingStatus == RecordingStatus::Recording) {
        longPress_.Stop();
        StopVideoRecording();
    } else if (!quickPhotoShots()) {
        Log("OnPointerUp", "start video recording");
        StartVideoRecording();
    } else if (scene().realSeconds() - pointerDownTime < longPressThreshold) {
        longPress_.Stop();
        Log("OnPointerUp", "short press detected");
        TakePhoto();
    }
}

void CombinedRecordButton::TakePhoto() {
    if (!ControllerIdle()) return;
    // Blocks before the controller is called, so that an answer arriving during the call can lift
    // the block instead of being overwritten by it.
    BlockForSpot();
    RecordingController::instance->SetRecordingMode(RecordingMode::Photo, true);
    RecordingController::instance->OnPhotoButtonClick();
}

void CombinedRecordButton::StartVideoRecording() {
    if (!ControllerIdle()) return;
    videoTimer->object().setActive(!quickPhotoShots());
    RecordingController::instance->SetRecordingMode(RecordingMode::Video, true);
    RecordingController::instance->OnVideoRecordButtonClick();
}

void CombinedRecordButton::StopVideoRecording() {
    BlockForSpot();
    // The same click starts and stops. It stops here because the controller is in Recording.
    RecordingController::instance->OnVideoRecordButtonClick();
}

void CombinedRecordButton::BlockForSpot() {
    setInteractable(false);
    spawningSpot_ = true;
}

void CombinedRecordButton::OnSpotOpen() {
    setInteractable(true);
    spawningSpot_ = false;
}

void CombinedRecordButton::OnCaptureEndedWithoutSpot() {
    // Unlike OnSpotOpen, this can leave the button uninteractable, namely while a page is showing.
    spawningSpot_ = false;
    // The editor on Windows shows pages beside the app, where they block nothing.
    if (!pageShowing_ || ports().device.info().isWindowsEditor()) setInteractable(true);
}

// Passes the value on to both activators if they exist. One that appears later keeps its own value
// until the next call.
void CombinedRecordButton::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (ActivateVantleOnTap::instance) ActivateVantleOnTap::instance->interactable = interactable;
    if (ActivateVantleOnEnter::instance) ActivateVantleOnEnter::instance->interactable = interactable;
}

// Kept apart from interactable_: a lock makes presses on this button fail but leaves the
// activators for placed content as they are.
void CombinedRecordButton::setLocked(bool locked) {
    locked_ = locked;
    lockedIndicator->setActive(locked);
}

void CombinedRecordButton::UpdateState(RecordingStatus status) {
    recordingStatus = status;
    RecordButton::UpdateState(status);
}

void CombinedRecordButton::StartRecordingFeedback() {
    if (quickPhotoShots()) feedbackAnimator->SetBool("Recording", true);
}

// Clears the flag whatever the setting says, so turning quick photo shots off during a recording
// cannot leave the animation running.
void CombinedRecordButton::StopRecordingFeedback() {
    feedbackAnimator->SetBool("Recording", false);
}

}  // namespace Vantle::UI
