/*
 * Passes clicks on the capture buttons to the recording controller or the user interface manager,
 * and shows the buttons that fit the current state.
 */
#include "capture/capture_buttons.h"

#include "ar/vantle_ar_manager.h"
#include "capture/recording_controller.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "ui/user_interface_manager.h"

namespace Vantle::UI {

void RecordButton::UpdateState(RecordingStatus status) {
    activeButton->setActive(status == RecordingStatus::Recording);
    // The exact opposite of the line above, so one of the two is on in every status.
    inactiveButton->setActive(status != RecordingStatus::Recording);
}

void GalleryButton::OnClick() {
    RecordingController::instance->OnGalleryButtonClick();
}

void PhotoGalleryButton::OnClick() {
    // The mode is set first, so that the gallery opens with Photo already chosen.
    RecordingController::instance->SetRecordingMode(RecordingMode::Photo, true);
    RecordingController::instance->OnGalleryButtonClick();
}

void CameraSwapButton::WhenStarted() {
    isEditor = ports().device.info().isEditor();
    const auto ar = AR::VantleARManager::instance;
    // Only the child is switched, so this object stays on. Without an AR manager, the editor
    // option alone decides.
    object().child(0).setActive((ar && ar->supportsFaceTracking()) || (isEditor && showInEditor));
}

void CameraSwapButton::OnClick() {
    UserInterfaceManager::instance->SwapCamera();
}

}  // namespace Vantle::UI
