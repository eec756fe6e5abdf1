/*
 * Drives sound, video, teaser and photo captures from the shutter to the editor and checks the
 * status, the recorder's settings and the resulting jobs on the way. A test sets its
 * configuration, launches into the world, picks a mode and lets frames pass, then reads what the
 * fake recorders and microphone have noted. Recordings may end by their limit, the button, a pause
 * or a quit, and several tests make sure that one ending is not followed by a second.
 */
#include "capture/capture_fixture.h"
#include "ui/swipe/swipe_detector.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

struct Recording : CaptureTest {
    // Needs a recording to have been started, because back() on an empty list is undefined.
    FakeRecorders::Recording& latest() { return platform.recorders.recordings.back(); }
    std::string Countdown() { return Get<TextWidget>("Capture/Controls/Countdown/Counter").text(); }
};

TEST_F(Recording, AVideoRunsToItsLimitWithTheScreensShape) {
    platform.screen.pixels = {1080, 1920};
    LaunchInTheWorld();
    StartRecording(RecordingMode::Video);
    Run(4.1);
    EXPECT_EQ(Countdown(), "00:05");
    EXPECT_NEAR(button().videoTimer->fillAmount(), 0.51, 0.01);
    // A swipe normally changes the mode, but must not do so under a running recording.
    SwipeDetector::instance->OnSwipeRightDetected();
    EXPECT_EQ(controller().recordingMode, RecordingMode::Video);

    AwaitStatus(RecordingStatus::Stopping);
    const Mp4Settings& settings = latest().settings;
    // At a width of 480 the height would be 480 * 1920 / 1080 = 853.3, which comes down to the
    // even number 852.
    EXPECT_EQ(settings.size, PixelSize(480, 852));
    EXPECT_EQ(settings.audio, platform.microphone.format());
    EXPECT_NEAR(latest().frameTimes.size(), 150, 1);
    EXPECT_GT(latest().sampleCount, 0u);

    // The checks on the button, the microphone and the counter wait for Idle, since in Stopping
    // the recording is still being wound up.
    AwaitStatus(RecordingStatus::Idle);
    EXPECT_TRUE(ButtonFree());
    EXPECT_FALSE(platform.microphone.running);
    EXPECT_FALSE(Shown("Capture/Controls/Countdown/Counter"));
    AwaitEditor();
}

TEST_F(Recording, SoundRunsToItsLimitAndIsNotDisturbedByTheOtherButtons) {
    LaunchInTheWorld();
    Select(RecordingMode::Audio);
    PressShutter();
    AwaitStatus(RecordingStatus::Recording);
    EXPECT_EQ(Countdown(), "00:20");
    // These three presses fall into a running sound recording and must neither stop it nor begin a
    // video. The 19.9 seconds after them stay just inside the 20 from which the countdown started.
    button().ShortPress();
    button().LongPress();
    controller().OnVideoRecordButtonClick();
    Run(19.9);
    EXPECT_EQ(controller().recordingStatus, RecordingStatus::Recording);

    FinishInEditor();
    EXPECT_THAT(JobKinds(), ElementsAre("Main audio audio/wav"));
}

TEST_F(Recording, WithoutAMicrophoneSoundIsCancelledAndVideoIsSilent) {
    using enum FakeMicrophone::Condition;
    LaunchInTheWorld();
    Select(RecordingMode::Audio);
    int hints = 0;
    for (const auto condition : {Absent, Broken, Dead}) {
        platform.microphone.condition = condition;
        PressShutter();
        AwaitStatus(RecordingStatus::Idle);
        // The hint has to appear anew for each condition, so the expected count goes 1, 2, 3.
        EXPECT_EQ(controller().hintAnimator->TimesTriggered("Show"), ++hints);
        EXPECT_FALSE(platform.microphone.running);
    }
    EXPECT_TRUE(platform.recorders.recordings.empty());

    // The microphone is still Dead from the last pass of the loop. The video is recorded all the
    // same, with an audio format in its settings but without a single sample.
    Capture(RecordingMode::Video);
    FinishInEditor();
    EXPECT_EQ(latest().sampleCount, 0u);
    EXPECT_EQ(latest().settings.audio, platform.microphone.format());
}

TEST_F(Recording, APauseEndsAVideoLikeTheButtonAndTakesItsTimerAlong) {
    LaunchInTheWorld();
    StartRecording(RecordingMode::Video);
    SetPaused(true);
    Run(0.5);
    SetPaused(false);
    EXPECT_FALSE(button().activeButton->active() || controller().videoRecordButton->activeButton->active());

    FinishInEditor();
    // Gives a timer that survived the pause the time to fire. It would show as a second recording,
    // a second finish or a filled ring.
    Run(12);
    EXPECT_EQ(platform.recorders.recordings.size(), 1u);
    EXPECT_EQ(latest().finishes, 1);
    EXPECT_EQ(button().videoTimer->fillAmount(), 0);
}

TEST_F(Recording, APauseFinishesATeaserAsATeaser) {
    config.Set("capture.enableTeaserVideo", true);
    config.Set("capture.teaserAnimatedGif", true);
    LaunchInTheWorld();
    Capture(RecordingMode::Photo);
    Require("the teaser", [&] { return recorder().isRecordingVideo(); });
    // With one frame in three kept, 30 frames give the 10 frame times expected below.
    Run(30 * FRAME_SECONDS);
    SetPaused(true);
    Run(0.5);
    SetPaused(false);

    FinishInEditor();
    // The photo stays the main item and the GIF its teaser, so the interrupted recording was not
    // taken for a video of its own.
    EXPECT_THAT(JobKinds(), ElementsAre("Main image image/png", "TeaserVideo image image/gif"));
    EXPECT_EQ(latest().settings.size, PixelSize(150, 324));
    EXPECT_NEAR(latest().frameTimes.size(), 10, 1) << "every third frame";
    EXPECT_EQ(SpotsCreated(), 1u);
}

TEST_F(Recording, QuittingWaitsForTheVideosFile) {
    LaunchInTheWorld();
    StartRecording(RecordingMode::Video);
    scene->NotifyQuit();
    // The quit is held back until the recorder has finished, which is why the file must exist once
    // the hold is gone. The media still has no file name then.
    EXPECT_TRUE(scene->quitHeld());
    Require("the quit", [&] { return !scene->quitHeld(); });
    EXPECT_TRUE(platform.files.Exists(latest().path));
    EXPECT_FALSE(recorder().media.fileName);
}

TEST_F(Recording, WithQuickShotsATapIsAPhotoAndAHoldIsAVideo) {
    LaunchInTheWorld({{"quickPhotoShots", true}});
    auto& shutter = Get<ButtonWidget>(COMBINED);
    shutter.Press();
    // A press of 0.3 seconds counts as a tap. The longer press below is still idle after 0.4
    // seconds and shows as recording after 1.4, so the video starts somewhere in between.
    Run(0.3);
    shutter.Release();
    FinishInEditor();
    EXPECT_TRUE(platform.recorders.recordings.empty());
    CloseEditor();

    shutter.Press();
    Run(0.4);
    EXPECT_EQ(controller().recordingStatus, RecordingStatus::Idle);
    Run(1);
    EXPECT_TRUE(button().feedbackAnimator->GetBool("Recording"));
    shutter.Release();
    EXPECT_TRUE(button().spawningSpot());
    FinishInEditor();
    // The list covers both captures: first the photo's single job, then the preview and the file
    // of the video.
    EXPECT_THAT(JobKinds(),
                ElementsAre("Main image image/png", "Preview image image/png", "Main video video/mp4"));
}

TEST_F(Recording, ASpectatorCanDropInNoMode) {
    LaunchInTheWorld();
    UI::UserInterfaceManager::instance->SetSpectatorMode(true);
    for (const auto mode : {RecordingMode::Audio, RecordingMode::Video, RecordingMode::Photo}) {
        Select(mode);
        PressShutter();
        Run(1);
        EXPECT_EQ(controller().recordingStatus, RecordingStatus::Idle);
    }
    EXPECT_EQ(SpotsCreated(), 0u);
    EXPECT_FALSE(controller().galleryButton->usable());
}

TEST_F(Recording, SwipesStepThroughTheAllowedModesUnlessAPageIsOnTop) {
    config.Set("capture.videoAllowed", false);
    LaunchInTheWorld();
    SwipeDetector& swipes = *SwipeDetector::instance;
    // Video lies between the other two modes and is switched off, so a swipe passes over it.
    swipes.OnSwipeLeftDetected();
    EXPECT_EQ(controller().recordingMode, RecordingMode::Photo);
    EXPECT_FALSE(Shown("Capture/Controls/Modes/Video"));
    swipes.OnSwipeRightDetected();
    // Audio is the end of the row, so the second swipe to the right must not trigger the animation
    // again.
    swipes.OnSwipeRightDetected();
    EXPECT_EQ(controller().animator->TimesTriggered("AudioSwipe"), 1);

    UI::UserInterfaceManager::instance->ShowChats();
    Run(1);
    // Ignored while the chats are on top. The same swipe works again once the page is closed.
    swipes.OnSwipeLeftDetected();
    EXPECT_EQ(controller().recordingMode, RecordingMode::Audio);
    CloseEditor();
    swipes.OnSwipeLeftDetected();
    EXPECT_EQ(controller().recordingMode, RecordingMode::Photo);
}

}  // namespace
}  // namespace Vantle::Testing
