#include "capture/capture_controls.h"

#include "capture/combined_record_button.h"
#include "capture/recording_controller.h"
#include "engine/scene_object.h"
#include "ui/dialogs/dialog_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

bool CombinedButtonServes(const CombinedRecordButton& button, const RecordingController& controller) {
    const bool idle = controller.recordingStatus == RecordingStatus::Idle;
    const RecordingMode mode = idle ? controller.recordingMode : controller.captureMode();
    // The lock is against dropping spots, which a capture for a page does not do.
    if (controller.inMediaCaptureMode()) return false;
    if (button.locked()) return idle;
    return mode == RecordingMode::Video || (mode == RecordingMode::Photo && button.quickPhotoShots());
}

bool Covered() {
    return (VantleWebView::instance && VantleWebView::instance->open) ||
           (DialogManager::instance && DialogManager::instance->dialogOpen());
}

}  // namespace

void CaptureControls::LateEachFrame() {
    const CombinedRecordButton& button = *CombinedRecordButton::instance;
    const RecordingController& controller = *RecordingController::instance;
    const bool combined = CombinedButtonServes(button, controller);
    const bool idle = controller.recordingStatus == RecordingStatus::Idle;
    const bool mayCapture = !button.locked() || controller.inMediaCaptureMode();

    combinedShutter->object().setActive(combined);
    combinedShutter->setInteractable(button.interactable());
    for (const auto& shutter : modeShutters) {
        shutter->object().setActive(!combined);
        shutter->setInteractable(button.interactable());
    }
    for (const auto& gallery : galleryButtons) {
        gallery->setInteractable(idle && mayCapture && button.interactable());
    }
    for (const auto& control : idleButtons) control->setInteractable(idle);
    // A swipe on a page or through the onboarding pictures is not meant for the mode switch beneath.
    modeSwitch->setEnabled(!Covered());
}

void CaptureControls::OnShutterClick(RecordingMode mode) {
    CombinedRecordButton& button = *CombinedRecordButton::instance;
    RecordingController& controller = *RecordingController::instance;
    if (!button.interactable()) return;
    if (mode == RecordingMode::Photo) return button.ShortPress();

    if (controller.IsRecording(mode)) button.BlockForSpot();
    // The buttons change a moment after the mode; a recording keeps the one that can stop it.
    if (controller.recordingStatus == RecordingStatus::Idle) controller.SetRecordingMode(mode, true);
    if (mode == RecordingMode::Audio) {
        controller.OnAudioRecordButtonClick();
    } else {
        controller.OnVideoRecordButtonClick();
    }
}

}  // namespace Vantle::UI
