/*
 * Recovers transparency by rendering the main camera twice, once over white and once over black,
 * and comparing the two pixel by pixel. What covers the background looks the same in both, and
 * what lets it through differs by as much as it lets through. Both renderings are made back to
 * back within one call, so that they show the same scene. The screenshot functions are capture
 * over the whole screen, with or without writing a PNG.
 */
#include "capture/transparent/transparent_background_recorder.h"

#include <algorithm>

#include "engine/camera.h"
#include "platform/files.h"
#include "platform/frame_reader.h"
#include "platform/image_codec.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace Vantle::Util {
namespace {

constexpr Pixel TRANSPARENT{0, 0, 0, 0};

// Has a camera clear to one colour for as long as it lives.
class SolidBackground {
public:
    // Swaps the new settings in and keeps the old ones, which the destructor puts back even when
    // rendering throws. The camera must outlive this object.
    SolidBackground(Camera& camera, Color color)
        : camera_(camera),
          mode_(std::exchange(camera.clearMode, Camera::ClearMode::SolidColor)),
          color_(std::exchange(camera.backgroundColor, color)) {}
    ~SolidBackground() {
        camera_.clearMode = mode_;
        camera_.backgroundColor = color_;
    }

private:
    Camera& camera_;
    Camera::ClearMode mode_;
    Color color_;
};

Bitmap RenderOver(Camera& camera, Color color) {
    // Needs its name: an unnamed temporary would restore the camera before the rendering starts.
    const SolidBackground background(camera, color);
    return camera.ports().frameReader.Render(camera, camera.pixelSize());
}

Pixel Unblend(Pixel overWhite, Pixel overBlack) {
    if (overBlack == TRANSPARENT) return overWhite;
    // Over black a level is colour times alpha, and over white it is that plus 255 minus alpha, so
    // the difference yields alpha. Red 100 over black and 227 over white give 128. The cap covers
    // a pixel that is darker over white.
    const int alpha = std::min(overBlack.r + 255 - overWhite.r, 255);
    // Also keeps the division below from dividing by zero.
    if (alpha == 0) return TRANSPARENT;
    const auto straight = [alpha](int level) {
        // Undoes the multiplication by alpha, rounded to nearest: level 100 at alpha 128 becomes
        // 199.
        return static_cast<std::uint8_t>(std::min((level * 255 + alpha / 2) / alpha, 255));
    };
    return {straight(overBlack.r), straight(overBlack.g), straight(overBlack.b),
            static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Bitmap TransparentBackgroundRecorder::capture(Scene& scene, Area rectangle) {
    // The scene must have an object with this tag that carries a Camera.
    const Handle<SceneObject> mainCamera = scene.FindWithTag("MainCamera");
    const Handle<Camera> camera = mainCamera->component<Camera>();
    const Bitmap white = RenderOver(*camera, WHITE), black = RenderOver(*camera, {0, 0, 0, 1});

    // A negative width or height counts as 0 and gives an empty image.
    const PixelSize corner(rectangle.x, rectangle.y),
        size = glm::max(PixelSize(rectangle.width, rectangle.height), 0);
    // Only the part on the screen is visited. With x at -10 and a width of 50, columns 0 to 39 are
    // read and land in image columns 10 to 49.
    const PixelSize first = glm::max(corner, 0),
                    end = glm::min(corner + size, PixelSize(white.width, white.height));
    Bitmap image(size.x, size.y, TRANSPARENT);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            image.at(x - corner.x, y - corner.y) = Unblend(white.at(x, y), black.at(x, y));
    }
    return image;
}

Bitmap TransparentBackgroundRecorder::captureScreenshot(Scene& scene) {
    const Vec2 size = scene.ports().screen.size();
    return capture(scene, {0, 0, size.x, size.y});
}

void TransparentBackgroundRecorder::captureScreenshot(Scene& scene, const std::string& fileName) {
    scene.ports().files.Write(fileName, scene.ports().imageCodec.EncodePng(captureScreenshot(scene)));
}

}  // namespace Vantle::Util
