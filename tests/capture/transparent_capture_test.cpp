/*
 * Tests screenshots and image sequences whose background turns transparent. The fake reader paints
 * three pixels blended over whatever the camera clears to, and the capture has to win back their
 * true colour and alpha. Key presses go in through the scene's input, c for a screenshot and m to
 * start or stop a sequence. The fake file system counts the writes to each path, which shows how
 * far a sequence got and whether it began again.
 */
#include "capture/transparent/transparent_capture.h"

#include "ar/camera_manager.h"
#include "capture/transparent/transparent_background_recorder.h"
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

class TransparentCaptureTest : public AppTest {
protected:
    TransparentCaptureTest() {
        config.Set("transparentCapture.enabled", true);
        platform.screen.pixels = {3, 1};
        // An opaque pixel, a half-transparent one and the background.
        platform.frameReader.paint = [](const Camera& camera, PixelSize size) {
            const bool solid = camera.clearMode == Camera::ClearMode::SolidColor;
            // Without a solid clear colour the level 99 shines through and spoils the result. Seen
            // over black, the half-transparent pixel is 80, 40, 20, and over white 233, 193, 173.
            // The gap of 153 out of 255 is what the background contributes, which leaves an alpha
            // of 102 and a red of 80 / 0.4 = 200.
            const Vec3 behind = solid ? Vec3(camera.backgroundColor) * 255.0f : Vec3(99);
            Bitmap frame(size.x, size.y);
            for (const auto& [x, alpha] : {std::pair{0, 1.0f}, {1, 0.4f}, {2, 0.0f}}) {
                const glm::u8vec3 level = glm::round(glm::mix(behind, Vec3(200, 100, 50), alpha));
                frame.at(x, 0) = {level.r, level.g, level.b};
            }
            return frame;
        };
    }
    void Press(const std::string& key) {
        scene->input().ReportKey(key, true);
        // Down and up are reported before the next frame, so a key must count even if it is never
        // seen held.
        scene->input().ReportKey(key, false);
        Step();
        Step();
    }
    int Writes(const std::string& file) {
        return platform.files.writes["/desktop/Vantle Recordings/" + file + ".png"];
    }
    bool Recording() const {
        return Get<Util::TransparentCapture>("Developer/TransparentCapture").recordingSequence;
    }
};

TEST_F(TransparentCaptureTest, AScreenshotHasTrueColoursAndAlphaAndLeavesTheCameraAlone) {
    LaunchSignedIn();
    Press("c");
    Press("c");
    // Numbering starts at 0000, so this is the file of the second press.
    const std::string png = platform.files.Read("/desktop/Vantle Recordings/captures/capture-0001.png");
    EXPECT_THAT(platform.imageCodec.Decode(png)->pixels,
                ElementsAre(Pixel{200, 100, 50, 255}, Pixel{200, 100, 50, 102}, Pixel{0, 0, 0, 0}));
    // The area starts one pixel left of the frame and is two wide: the pixel outside comes out
    // transparent, the other is column 0.
    EXPECT_THAT(Util::TransparentBackgroundRecorder::capture(*scene, {-1, 0, 2, 1}).pixels,
                ElementsAre(Pixel{0, 0, 0, 0}, Pixel{200, 100, 50, 255}));

    platform.frameReader.paint = [](const Camera&, PixelSize) -> Bitmap {
        throw std::runtime_error("no window");
    };
    Press("c");
    EXPECT_EQ(Logged("TransparentCapture: no window"), 1);
    // The clear mode has to be restored even when reading the frame throws.
    EXPECT_EQ(UI::CameraManager::instance->activeCamera->clearMode, Camera::ClearMode::Backdrop);
}

TEST_F(TransparentCaptureTest, ASequenceEndsByItselfAndTheNextBeginsAtZero) {
    LaunchSignedIn();
    Press("m");
    // Press runs two frames, which is too few for a third file.
    EXPECT_EQ(Writes("sequences/sequence-0002"), 0) << "one file for each frame";
    Run(5);
    EXPECT_FALSE(Recording());
    EXPECT_EQ(Writes("sequences/sequence-0199"), 1);
    EXPECT_EQ(Writes("sequences/sequence-0200"), 0);
    Press("m");
    // A second write to the same path shows that the new sequence counts from zero.
    EXPECT_EQ(Writes("sequences/sequence-0000"), 2);
    EXPECT_FALSE(Shown("Developer/RecordKey"));
}

TEST_F(TransparentCaptureTest, AnEndlessSequenceStopsForTheKeyOrAFullDisk) {
    // Zero means no end, where the default stops after file 0199.
    config.Set("transparentCapture.sequenceEndNumber", 0);
    LaunchSignedIn();
    Press("m");
    Run(5);
    EXPECT_EQ(Writes("sequences/sequence-0240"), 1);
    Press("m");
    Run(1);
    // Five seconds got past file 0240, so another second would have reached 0260 had the key not
    // stopped it.
    EXPECT_EQ(Writes("sequences/sequence-0260"), 0);

    platform.files.bytesUntilFull = 0;
    Press("m");
    Run(1);
    EXPECT_FALSE(Recording());
    // The first failed write ends the sequence, otherwise the message would come again with the
    // next frame.
    EXPECT_EQ(Logged("TransparentCapture: No space left"), 1);
}

}  // namespace
}  // namespace Vantle::Testing
