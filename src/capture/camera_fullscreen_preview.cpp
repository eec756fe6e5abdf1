/*
 * Sets the panel up for the kind of capture on show each time it is enabled, and leaves using or
 * retaking it to the recording controller.
 */
#include "capture/camera_fullscreen_preview.h"

#include "capture/recording_controller.h"
#include "engine/scene_object.h"
#include "platform/ports.h"
#include "platform/texts.h"

namespace Vantle::UI {

RecordingController& CameraFullscreenPreview::controller() const {
    return *RecordingController::instance;
}

RecordingMode CameraFullscreenPreview::mode() const {
    return controller().captureMode();
}

void CameraFullscreenPreview::WhenEnabled() {
    // Indexed by the value of RecordingMode, so the captions must stay in the enum's order.
    constexpr const char* CAPTIONS[] = {"capture.useAudio", "capture.usePhoto", "capture.useVideo"};
    // Clears the sign that an earlier use of the panel switched on.
    uploading->setActive(false);
    useButtonCaption->setText(ports().texts.Get(LocalizedText{CAPTIONS[static_cast<int>(mode())]}));
    videoActions->setActive(mode() == RecordingMode::Video);
}

void CameraFullscreenPreview::OnUseMediaButtonClick() {
    uploading->setActive(true);
    controller().OnUseMediaButtonClick();
}

void CameraFullscreenPreview::OnRetakePhotoButtonClick() {
    controller().OnRetakePhotoButtonClick();
}

}  // namespace Vantle::UI
