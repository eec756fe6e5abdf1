/*
 * Turns swipes and button clicks into mode changes on the recording controller. Swipes step to the
 * next or previous mode, while a button names its mode outright.
 */
#include "capture/recording_mode_switch.h"

#include "capture/recording_controller.h"
#include "ui/swipe/swipe_detector.h"

namespace Vantle::UI {

void RecordingModeSwitch::WhenStarted() {
    controller = RecordingController::instance;
    started = true;
    WhenEnabled();
}

void RecordingModeSwitch::WhenEnabled() {
    const auto swipes = SwipeDetector::instance;
    // An enable that comes before the start does nothing, since the controller is not fetched yet;
    // WhenStarted calls this again once it is.
    if (!started || !swipes) return;
    swipes->OnSwipeLeft.Add(*this, [this] { controller->SetNextRecordingMode(); });
    swipes->OnSwipeRight.Add(*this, [this] { controller->SetPreviousRecordingMode(); });
}

void RecordingModeSwitch::WhenDisabled() {
    const auto swipes = SwipeDetector::instance;
    // The detector may already be gone, and its subscriptions with it.
    if (!swipes) return;
    swipes->OnSwipeLeft.RemoveAll(*this);
    swipes->OnSwipeRight.RemoveAll(*this);
}

void RecordingModeSwitch::OnAudioButtonClicked() {
    controller->SetRecordingMode(RecordingMode::Audio, true);
}

void RecordingModeSwitch::OnPhotoButtonClicked() {
    controller->SetRecordingMode(RecordingMode::Photo, true);
}

void RecordingModeSwitch::OnVideoButtonClicked() {
    controller->SetRecordingMode(RecordingMode::Video, true);
}

}  // namespace Vantle::UI
