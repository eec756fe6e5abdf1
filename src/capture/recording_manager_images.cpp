/*
 * Takes photos and gallery picks and turns them into a scaled PNG file and a preview for the web
 * page. TakePhoto and PickGallery begin a new capture and announce it; ProcessPhoto and
 * ProcessGalleryImage later do the work on it as a pipeline. The steps hand the picture on through
 * imageBytes, so their order decides what each of them writes. A step that fails throws, and the
 * pipeline reports it.
 */
#include <fmt/format.h>

#include <cmath>

#include "ar/camera_manager.h"
#include "capture/recording_manager.h"
#include "capture/texture_transform.h"
#include "capture/vantle_screen_capture.h"
#include "engine/scene_object.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/image_codec.h"
#include "platform/ports.h"

namespace Vantle::UI {
namespace {

constexpr double GALLERY_DELAY_SECONDS = 0.2;

// The new GUID keeps captures from overwriting each other's files. A scaled copy is called
// "image.scaled.", followed by the GUID and ".png".
std::string NewImageName(std::string_view suffix) {
    return fmt::format("{}{}.{}.png", RecordingManager::imageFilename, suffix, NewGuid());
}

// Halves go to the even neighbour in the default rounding mode, so 2.5 becomes 2.
int Nearest(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Throws instead of returning nothing, so the steps can use the result directly and a missing
// picture ends the pipeline as a failure.
const Bitmap& RecordingManager::picture() const {
    if (!media.texture) throw std::runtime_error("The capture has no picture");
    return *media.texture;
}

void RecordingManager::TakePhoto() {
    Benchmark("Take photo");
    Reset();
    RunPipeline(ShootPhoto());
}

Routine RecordingManager::ShootPhoto() {
    const Handle<Camera> camera = CameraManager::instance->activeCamera;
    Pending<> taken;
    Util::VantleScreenCapture::CaptureCamera([taken] { taken.Resolve(); }, camera);
    co_await taken.Arrival();
    // TakePhoto has emptied media, so a texture found here comes from this capture. None means
    // that the camera delivered nothing.
    if (!media.texture) throw std::runtime_error("The photo could not be taken");
    Benchmark("Photo taken");

    // The camera's roll tells how the device was held, and the picture is turned to match before
    // anyone sees it.
    const float roll = AnglesOf(camera->object().localRotation()).z;
    const auto orientation = Util::NativeDeviceOrientation::AngleToOrientation(roll);
    media.texture = co_await Util::TextureTransform::RotateToOrientation(media.texture, orientation);
    Benchmark("Photo rotated to orientation");
    // The photo is taken but not processed: ready is set later, by FinishMediaProcessing.
    media.captured = true;
    OnPhotoShot.Raise();
}

void RecordingManager::PickGallery(const std::string& accept) {
    const auto picked =
        WhileAlive(*this, [this](std::optional<std::string> path) { OnGalleryItemPicked(std::move(path)); });
    if (accept == "image/*") {
        Benchmark("Picking photo from gallery");
        ports().gallery.PickImage("Pick", accept, picked);
    } else if (accept == "video/*") {
        Benchmark("Picking video from gallery");
        ports().gallery.PickVideo("Pick", accept, picked);
    }
}

void RecordingManager::OnGalleryItemPicked(std::optional<std::string> path) {
    Benchmark("Photo picked from gallery");
    // No path means that nothing was picked. The capture at hand is then kept, because the reset
    // comes only afterwards.
    if (!path) return;
    // Must come before the new name and path are stored, since it empties media.
    Reset();
    media.fileName = GetFileNameFromPath(path);
    media.path = std::move(path);
    // The short delay runs as a pipeline too, so processing() is true meanwhile and a reset
    // cancels the announcement.
    RunPipeline(AnnounceGalleryPick());
}

Routine RecordingManager::AnnounceGalleryPick() {
    co_await WaitRealSeconds(GALLERY_DELAY_SECONDS);
    Benchmark("Waited for 200ms");
    OnGalleryPick.Raise();
}

void RecordingManager::ProcessPhoto() {
    RunPipeline(PhotoSteps());
}

// The full-size PNG must be saved before the scaling step, which may replace imageBytes with the
// smaller picture. The preview comes after that and so uses the smaller one.
Routine RecordingManager::PhotoSteps() {
    Benchmark("Encoding photo to PNG");
    imageBytes = ports().imageCodec.EncodePng(picture());
    Benchmark("Photo encoded to PNG");
    co_await SaveImage();
    co_await SaveScaledImage(maxImageWidth);
    co_await GeneratePreviewUri();
    // The album gets its copy first: finishing leads to the file's deletion.
    co_await SaveToAlbum(*media.path);
    FinishMediaProcessing();
}

void RecordingManager::ProcessGalleryImage() {
    RunPipeline(GalleryImageSteps());
}

Routine RecordingManager::GalleryImageSteps() {
    Benchmark("Reading gallery image");
    // A missing path throws here, just as a file that cannot be decoded does below.
    std::optional<Bitmap> image = ports().imageCodec.Decode(ports().files.Read(media.path.value()));
    if (!image) throw std::runtime_error(*media.path + " is not an image that can be read");
    media.texture = std::make_shared<Bitmap>(std::move(*image));
    Benchmark("Image loaded");
    // Encoded again whatever the picked format was, because the upload sends the picture as
    // image/png. The picked file itself is not changed.
    imageBytes = ports().imageCodec.EncodePng(picture());
    Benchmark("Image encoded to PNG");

    const std::string sizeLine = fmt::format("Image size {}x{}", picture().width, picture().height);
    co_await SaveScaledImage(maxImageWidth);
    Benchmark(sizeLine);
    co_await GeneratePreviewUri();
    Benchmark(sizeLine);
    FinishMediaProcessing();
}

Routine RecordingManager::SaveImage() {
    media.fileName = NewImageName("");
    media.path = ports().files.DataPath(*media.fileName);
    co_await NextFrame();
    Benchmark("Saving image");
    ports().files.Write(media.path.value(), imageBytes);
    Benchmark("Image saved");
}

Routine RecordingManager::SaveScaledImage(int maxWidth) {
    const std::string name = NewImageName(scaledImageSuffix);
    const std::string path = ports().files.DataPath(name);
    media.scaledImageFileName = name;
    media.scaledImagePath = path;
    // The shorter side decides. A picture of 1024x768 stays as it is, but the file is still
    // written below, because the upload goes by the scaled file's name.
    if (std::min(picture().width, picture().height) > maxWidth) {
        Benchmark("Scaling image");
        ScaleImage(picture().width, picture().height, maxWidth);
        co_await NextFrame();
    }
    Benchmark("Saving scaled image file to " + path);
    ports().files.Write(path, imageBytes);
    Benchmark("Scaled image saved");
}

void RecordingManager::ScaleImage(int width, int height, int maxWidth) {
    Benchmark(fmt::format("Scaling image with original size {}x{} to maxWidth {}", width, height, maxWidth));
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const auto shorter = static_cast<float>(maxWidth);
    // The shorter side becomes maxWidth and the other follows the aspect: with 768, 4032x3024
    // becomes 1024x768 and 3024x4032 becomes 768x1024. A square takes the second case. Only
    // imageBytes changes, while the texture keeps its full size.
    const PixelSize size = width > height ? PixelSize(Nearest(aspect * shorter), maxWidth)
                                          : PixelSize(maxWidth, Nearest(shorter / aspect));
    ImageCodec& codec = ports().imageCodec;
    imageBytes = codec.EncodePng(codec.ResizeBilinear(picture(), size));
    Benchmark(fmt::format("Image scaled: {}x{} ({})", size.x, size.y, imageBytes.size()));
}

Routine RecordingManager::GeneratePreviewUri() {
    Benchmark("Generating preview URI");
    media.previewDataUri = "data:image/png;base64," + Base64(imageBytes);
    Benchmark("Preview URI generated");
    // Raised before the files are finished, so the page can show the preview while the rest is
    // still being done.
    OnMediaPreviewAvailable.Raise();
    co_await NextFrame();
}

}  // namespace Vantle::UI
