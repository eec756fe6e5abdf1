/*
 * Lets the user judge a finished photo or video full screen when a page has asked for one item.
 * Accepting leads through the album question to ProcessMedia, and rejecting gives up the hold on
 * the capture. mediaInUse_ ties the two together: once an item is accepted, neither button has any
 * further effect on it.
 */
#include <fmt/format.h>

#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/video_player.h"
#include "ui/user_interface_manager.h"

// Capturing one item for a page, with the preview in which the user takes or rejects it.
namespace Vantle::UI {

void RecordingController::EnableMediaCaptureMode(RecordingMode mode, bool exclusive) {
    Log("EnableMediaCaptureMode", std::string(NameOf(mode)));
    SetRecordingMode(mode, false);
    cancelMediaCaptureButton->setActive(true);
    exclusiveMode_ = exclusive ? std::optional(mode) : std::nullopt;
    // Needed although SetRecordingMode also refreshes the selectors, because that ran before
    // exclusiveMode_ was set.
    ShowSelectors();
}

void RecordingController::DisableMediaCaptureMode() {
    // The mode can end under an open preview, when the link drops.
    if (fullscreeenPreview->active()) OnRetakePhotoButtonClick();
    // Retaking does nothing once the item has been accepted, so the preview has to be closed here
    // in that case.
    HideFullscreenMediaPreview();
    cancelMediaCaptureButton->setActive(false);
    exclusiveMode_.reset();
    ShowSelectors();
}

void RecordingController::ShowFullscreenPhotoPreview() {
    const Texture photo = media().texture;
    // Without a texture no preview opens.
    if (photo) ShowPreview(photo, {photo->width, photo->height});
}

void RecordingController::ShowFullscreenVideoPreview() {
    VideoPlayer& player = RecordingManager::instance->videoPlayer();
    ShowPreview(player.texture(), ports().screen.size());
    player.Play();
}

void RecordingController::ShowPreview(Texture picture, PixelSize shape) {
    fullscreenPreviewImage->setTexture(std::move(picture));
    fullscreenPreviewImage->setColor(WHITE);
    SetPreviewImageAspectRatio(shape.x, shape.y);
    fullscreeenPreview->setActive(true);
}

void RecordingController::OnVideoFrameReady() {
    // The player can deliver frames after the preview has closed, and they would put back the
    // texture that hiding it removed.
    if (!fullscreeenPreview->active()) return;
    fullscreenPreviewImage->setTexture(RecordingManager::instance->videoPlayer().texture());
}

// Fits the picture to the canvas width and derives the height from the ratio. With a canvas of
// 800, a picture of 1080 by 1920 gets corners at 400 and about 711 either side of the centre. Both
// arguments must be above zero because of the divisions.
void RecordingController::SetPreviewImageAspectRatio(int width, int height) {
    Log("SetPreviewImageAspectRatio", fmt::format("width:{} height:{}", width, height));
    const float x = fullscreenPreviewCanvasWidth / 2;
    const Vec2 corner(x, x / (static_cast<float>(width) / static_cast<float>(height)));
    fullscreenPreviewImage->object().component<RectWidget>()->SetOffsets(-corner, corner);
}

void RecordingController::HideFullscreenMediaPreview() {
    fullscreenPreviewImage->setTexture(nullptr);
    fullscreeenPreview->setActive(false);
}

void RecordingController::OnUseMediaButtonClick() {
    // The preview stays up for a while, and a second press would send the item twice.
    if (std::exchange(mediaInUse_, true)) return;
    Continue(AfterAlbumQuestion(&RecordingController::ProcessMedia));
}

void RecordingController::OnRetakePhotoButtonClick() {
    // An accepted item is already on its way to the page and can no longer be withdrawn here.
    if (mediaInUse_) return;
    RecordingManager::instance->videoPlayer().Stop();
    HideFullscreenMediaPreview();
    // From here on captureUnderWay no longer counts this capture because of the hold.
    captureHeld_ = false;
    EndWithoutSpot();
}

void RecordingController::OnCancelButtonClick() {
    // Cancelling is ignored while a recording is starting, running or stopping.
    if (recordingStatus == RecordingStatus::Idle) UserInterfaceManager::instance->CancelMediaCaptureMode();
}

void RecordingController::OnPlayButtonClick() {
    if (ports().device.info().isEditor() || !media().path) return;
    const RecordingManager& recorder = *RecordingManager::instance;
    recorder.videoPlayer().PlayFullScreen(recorder.filePathPrefix + *media().path);
}

void RecordingController::OnShareButtonClick() {
    RecordingManager::instance->ShareVideo();
}

}  // namespace Vantle::UI
