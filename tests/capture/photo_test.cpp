/*
 * Follows a photo through two steps: the shot, which turns a camera frame upright by the device's
 * roll, and the processing, which scales the picture and writes it to an image file. The first
 * test paints frames through the fake reader and looks where a marked pixel lands. The second
 * skips the shot and puts a bitmap straight into the recorder's media.
 */
#include "capture/capture_fixture.h"

namespace Vantle::Testing {
namespace {

using Photo = CaptureTest;

TEST_F(Photo, IsSetUprightByTheCamerasRoll) {
    constexpr Pixel MARK{255, 0, 0};
    platform.screen.pixels = {4, 6};
    platform.frameReader.paint = [&](const Camera&, PixelSize size) {
        Bitmap frame(size.x, size.y);
        // Row 0 is the bottom of a bitmap, so this is the top left corner.
        frame.at(0, size.y - 1) = MARK;
        return frame;
    };
    LaunchSignedIn({{"highDefinitionMode", true}});
    // Keeps the controller from reacting to a shot, so that the loop can take one photo after
    // another.
    recorder().OnPhotoShot.RemoveAll(controller());

    // The roll goes to the nearest quarter turn: 320 is 40 degrees from a full turn but 50 from
    // 270, so it behaves like 0.
    const struct {
        float roll;
        PixelSize size, topLeftGoesTo;
    } cases[] = {{0, {4, 6}, {0, 5}},
                 {90, {6, 4}, {0, 0}},
                 {180, {4, 6}, {3, 0}},
                 {270, {6, 4}, {5, 3}},
                 {320, {4, 6}, {0, 5}}};
    for (const auto& [roll, size, mark] : cases) {
        SCOPED_TRACE(roll);
        platform.arSession.devicePose.rotation = RotationFromAngles({0, 0, roll});
        recorder().TakePhoto();
        Require("the photo", [&] { return recorder().media.captured; });
        const Bitmap& photo = *recorder().media.texture;
        ASSERT_EQ(PixelSize(photo.width, photo.height), size);
        EXPECT_EQ(photo.at(mark.x, mark.y), MARK);
    }
}

TEST_F(Photo, HasItsShorterSideBroughtDownTo768) {
    LaunchSignedIn();
    // 1440 x 1080 shrinks by 768 / 1080 to 1024 x 768. A shorter side of 720 is not enlarged.
    const std::pair<PixelSize, PixelSize> cases[] = {{{1440, 1080}, {1024, 768}},
                                                     {{720, 1600}, {720, 1600}},
                                                     {{900, 768}, {900, 768}},
                                                     {{800, 800}, {768, 768}},
                                                     {{2049, 1536}, {1024, 768}}};  // 1024.5 goes to even
    for (const auto& [original, expected] : cases) {
        recorder().Reset();
        recorder().media.texture = std::make_shared<Bitmap>(original.x, original.y);
        recorder().ProcessPhoto();
        Require("the pipeline", [&] { return recorder().media.ready; });
        const auto scaled =
            platform.imageCodec.Decode(platform.files.Read(*recorder().media.scaledImagePath));
        EXPECT_EQ(PixelSize(scaled->width, scaled->height), expected);
        // The file is scaled, while the bitmap in memory keeps its size.
        EXPECT_EQ(recorder().media.texture->width, original.x);
    }
}

}  // namespace
}  // namespace Vantle::Testing
