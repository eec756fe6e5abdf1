/*
 * Follows captures from the shutter to the upload queue, including the ones that fail, are
 * interrupted or overlap. A capture makes a spot, waits for the server to publish it, opens the
 * editor and queues its jobs once the page has named the entity. Most of the difficulty lies in
 * what happens between those steps: a lost link, another capture, or a drop button that wants the
 * same recorder for a teaser. The later tests let a web page ask for the capture, in which case no
 * spot is made.
 */
#include "capture/capture_fixture.h"
#include "platform/crypto.h"
#include "ui/hud/vantle_button.h"

namespace Vantle::Testing {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Names the rows of a table of cases from `names`, given in the order of the cases' enumeration.
constexpr auto NamedAfter(const auto& names) {
    // Holds the array by reference, so the names have to outlive the test registration, as the
    // constants here do. The enumeration's value is the index, which is why the two orders must
    // agree.
    return [&names](const auto& info) { return std::string(names[static_cast<std::size_t>(info.param)]); };
}

struct CaptureRoad : CaptureTest {
    // Gives the document of the photo's spot, which the server has published.
    Json PublishedPhoto() {
        // Earlier captures may have made spots already, so the wait is for one more than before.
        const std::size_t created = SpotsCreated();
        Capture(RecordingMode::Photo);
        Require("the spot", [&] { return SpotsCreated() > created; });
        const Json spot = server.Calls("spots:createSpot").back().first().at("spot");
        // Publishing is done by hand, which lets the callers close the link straight afterwards
        // and decide whether the spot returns.
        server.Added("spots", spot.at("_id"), spot);
        Step();
        return spot;
    }
};

TEST_F(CaptureRoad, APhotoBecomesASpotAndAnUploadOfItsScaledCopy) {
    platform.screen.pixels = {1080, 2340};
    LaunchInTheWorld({{"highDefinitionMode", true}});
    double shotTime = 0;
    // Times are measured from the shot, not from the press. The spot is requested after 0.5,
    // activated after 1.5, and the button is free after 3.
    recorder().OnPhotoShot.Add(*this, [&] { shotTime = scene->appSeconds(); });
    const auto sinceShot = [&] { return scene->appSeconds() - shotTime; };

    Capture(RecordingMode::Photo);
    EXPECT_TRUE(button().spawningSpot());
    Require("the spot", [&] { return SpotsCreated() == 1; });
    EXPECT_NEAR(sinceShot(), 0.5, 0.07);
    Require("the activation", [&] { return bool(controller().spotToOpen); });
    EXPECT_NEAR(sinceShot(), 1.5, 0.05);
    Require("the button", [&] { return !button().spawningSpot(); });
    EXPECT_NEAR(sinceShot(), 3, 0.05);

    // A page that reports another spot must not set off the preview.
    platform.browser.SendMessage("contentEditorReady?spotId=another");
    Run(1);
    EXPECT_THAT(Previews(), IsEmpty());

    const std::string spotId = FinishInEditor();
    ASSERT_THAT(JobKinds(), ElementsAre("Main image image/png"));
    const Json job = Jobs()[0];
    EXPECT_EQ(job["entityId"], spotId);
    EXPECT_EQ(job["contentId"], "c1");
    EXPECT_THAT(*AsString(job["fileName"]), MatchesRegex(R"(image\.scaled\.[0-9a-f-]{36}\.png)"));
    // The width is brought down to 768 and the height follows in proportion: 2340 * 768 / 1080 =
    // 1664.
    EXPECT_EQ(PixelSize(PictureOf(job).width, PictureOf(job).height), PixelSize(768, 1664));
    EXPECT_TRUE(Previews()[0].find(Base64(platform.files.Read(PathOf(job)))) != std::string::npos);
    // The scaled copy is the one picture that may remain. A leftover full-size photo would show up
    // here.
    for (const auto& [path, content] : platform.files.contents) {
        EXPECT_TRUE(!path.ends_with(".png") || path == PathOf(job)) << path;
    }
    EXPECT_FALSE(recorder().media.texture);

    // A retry for a capture that is already queued must not add a second job.
    platform.browser.SendMessage("retryMediaUpload");
    Run(0.1);
    EXPECT_EQ(Jobs().size(), 1u);
}

struct OnPlatform : CaptureTest, testing::WithParamInterface<RuntimePlatform> {};

// Runs three captures in a row on each platform: a video with a clip as teaser, a sound with an
// animated picture as teaser, and a gallery video without one. They add 3, 2 and 2 jobs, so index
// 6 is the gallery video.
TEST_P(OnPlatform, EveryJobFindsItsFile) {
    platform.device.facts.platform = GetParam();
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();

    Capture(RecordingMode::Video);
    FinishInEditor();
    CloseEditor();
    recorder().teaserAnimatedGif = true;
    Capture(RecordingMode::Audio);
    FinishInEditor();
    CloseEditor();
    recorder().enableTeaserVideo = false;
    PickFromGallery(RecordingMode::Video, "/home/holiday.mp4", "holiday");
    FinishInEditor();

    ASSERT_THAT(JobKinds(),
                ElementsAre("Preview image image/png", "Main video video/mp4", "TeaserVideo video video/mp4",
                            "Main audio audio/wav", "TeaserVideo image image/gif", "Preview image image/png",
                            "Main video video/mp4"));
    for (const Json& job : Jobs()) EXPECT_TRUE(platform.files.Exists(PathOf(job))) << job;
    EXPECT_EQ(platform.files.Read(PathOf(Jobs()[6])), "holiday");
    // The picked file is uploaded from a copy under a new name, and the user's own file stays
    // where it was.
    EXPECT_NE(Jobs()[6]["fileName"], "holiday.mp4");
    EXPECT_TRUE(platform.files.Exists("/home/holiday.mp4"));
    // The second preview belongs to the sound. It has no picture to show, hence the null in place
    // of the data.
    EXPECT_THAT(Previews()[1], ContainsRegex("objectType.*audio.*mimeType.*image.*png.*uri.*null"));

    const Bitmap preview = PictureOf(Jobs()[0]);
    EXPECT_EQ(PixelSize(preview.width, preview.height), PixelSize(150, 300));
    // The simulated frames carry their index in the red channel, so this tells which frame became
    // the preview: the first on Android, number 15 elsewhere.
    EXPECT_EQ(preview.at(0, 0).r, GetParam() == RuntimePlatform::Android ? 0 : 15) << "the frame's index";
}

INSTANTIATE_TEST_SUITE_P(CaptureRoad, OnPlatform,
                         testing::Values(RuntimePlatform::Android, RuntimePlatform::IPhone,
                                         RuntimePlatform::MacEditor, RuntimePlatform::WindowsEditor));

TEST_F(CaptureRoad, ACaptureKeepsTheModeAndSourceThatItWasMadeIn) {
    LaunchInTheWorld();
    Capture(RecordingMode::Video);
    AwaitStatus(RecordingStatus::Idle);
    // The mode and the source both change while the finished video waits for its editor. The jobs
    // must still be those of the recorded video.
    controller().SetPreviousRecordingMode();
    controller().OnGalleryButtonClick();  // and cancels
    ASSERT_EQ(controller().recordingMode, RecordingMode::Photo);

    FinishInEditor();
    EXPECT_THAT(JobKinds(), ElementsAre("Preview image image/png", "Main video video/mp4"));
    EXPECT_EQ(PathOf(Jobs()[1]), platform.recorders.recordings[0].path);
}

TEST_F(CaptureRoad, TheAlbumGetsItsCopyBeforeTheFileIsDeleted) {
    platform.device.facts.platform = RuntimePlatform::IPhone;
    // Saving takes time, so deleting the photo too early would pull the file away from under the
    // album.
    platform.gallery.saveSeconds = 2;
    LaunchInTheWorld({{"savePhotosToAlbum", 1}});
    Capture(RecordingMode::Photo);
    FinishInEditor();
    Require("the job", [&] { return Jobs().size() == 1; });
    ASSERT_EQ(platform.gallery.saved.size(), 1u);
    EXPECT_EQ(platform.gallery.saved[0].album, "Vantle");
    // Once the album has its copy, the file it was saved from is deleted.
    EXPECT_FALSE(platform.files.Exists(platform.gallery.saved[0].path));

    CloseEditor();
    // A picture from the gallery is not saved to the album again, and its original must survive
    // the capture.
    PickFromGallery(RecordingMode::Photo, "/home/cat.png", platform.imageCodec.EncodePng({4, 4}));
    FinishInEditor();
    Run(3);
    EXPECT_EQ(Jobs().size(), 2u);
    EXPECT_EQ(platform.gallery.saved.size(), 1u);
    EXPECT_TRUE(platform.files.Exists("/home/cat.png"));
}

TEST_F(CaptureRoad, TheAlbumQuestionHoldsTheSpotBackUntilItIsAnswered) {
    config.Set("capture.requestAlbumPermission", true);
    LaunchInTheWorld();
    Capture(RecordingMode::Photo);
    // Far longer than the half second after which a photo otherwise asks for its spot.
    Run(3);
    EXPECT_EQ(SpotsCreated(), 0u);

    // This answer turns the album down: the capture goes on and nothing is saved.
    Click("Modal/Left");
    FinishInEditor();
    EXPECT_EQ(Jobs().size(), 1u);
    EXPECT_THAT(platform.gallery.saved, IsEmpty());
}

TEST_F(CaptureRoad, ACaptureThatFailsLeavesEverythingReadyForTheNext) {
    LaunchInTheWorld();
    const auto noPicture = [](const Camera&, PixelSize) -> Bitmap { throw std::runtime_error("No context"); };
    // Each row pairs the expected log line with a way to make that step fail. The row that changes
    // spotType has to stay last, because the loop puts back the simulated devices but not that
    // field.
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"The photo could not be taken",
         [&] {
             platform.frameReader.paint = noPicture;
             Capture(RecordingMode::Photo);
         }},
        {"Video could not be saved",
         [&] {
             platform.recorders.failing = true;
             Capture(RecordingMode::Video);
         }},
        {"Audio could not be saved",
         [&] {
             platform.recorders.failing = true;
             Capture(RecordingMode::Audio);
         }},
        {"The file is not a video",
         [&] {
             platform.videoPlayer.failing = true;
             Capture(RecordingMode::Video);
         }},
        {"There is no spot",
         [&] {
             controller().spotType = "unheard-of";
             Capture(RecordingMode::Photo);
         }},
    };
    for (const auto& [line, fail] : failures) {
        SCOPED_TRACE(line);
        fail();
        // Directly after the press the capture still holds the button. Without this check, a
        // capture that never began would pass as one that recovered.
        EXPECT_FALSE(ButtonFree());
        Run(3);
        EXPECT_EQ(Logged(line), 1);
        EXPECT_TRUE(ButtonFree());
        EXPECT_EQ(controller().recordingStatus, RecordingStatus::Idle);
        EXPECT_FALSE(platform.microphone.running);
        EXPECT_FALSE(webView().open);
        platform.frameReader.paint = nullptr;
        platform.recorders.failing = platform.videoPlayer.failing = false;
    }
    EXPECT_EQ(SpotsCreated(), 0u);
    // One hint per failed capture, which makes five.
    EXPECT_EQ(controller().hintAnimator->TimesTriggered("Failed"), std::ssize(failures));
}

TEST_F(CaptureRoad, ACaptureWaitsAWhileForASpotThatAClosedLinkTookAway) {
    LaunchInTheWorld();
    // The round without a return comes first. It adds the one "Failed" hint, and the count has to
    // stay at 1 when the spot comes back in the second round.
    for (const bool comesBack : {false, true}) {
        const Json spot = PublishedPhoto();
        server.CloseNormally();
        // Long enough for the closed link to take the spot away, yet within the time that the
        // capture waits for it.
        Run(6);
        if (comesBack) {
            server.Added("spots", spot.at("_id"), spot);
            EXPECT_EQ(FinishInEditor(), spot.at("_id"));
        } else {
            Require("the button", [&] { return ButtonFree(); });
        }
        EXPECT_EQ(controller().hintAnimator->TimesTriggered("Failed"), 1);
    }
    EXPECT_THAT(JobKinds(), ElementsAre("Main image image/png"));
}

TEST_F(CaptureRoad, AnEditorThatALostLinkClosedTooEarlyIsOpenedAgain) {
    LaunchInTheWorld();
    Capture(RecordingMode::Photo);
    AwaitEditor();
    server.Drop();
    // Needed before FinishInEditor, which would otherwise accept the page that is still open and
    // talk to the one about to close. No new capture is made, so the page that opens next is for
    // the same photo.
    Require("the page to close", [&] { return !webView().open; });
    FinishInEditor();
    EXPECT_THAT(JobKinds(), ElementsAre("Main image image/png"));
}

TEST_F(CaptureRoad, AFailedPipelineTakesTheBusyScreenAwayAndQueuesNothing) {
    LaunchInTheWorld();
    PickFromGallery(RecordingMode::Photo, "/home/notes.png", "not a picture");
    // FinishInEditor is no use here, as it waits for a preview that a failed pipeline does not
    // send.
    platform.browser.SendMessage("contentEditorReady?spotId=" + AwaitEditor());
    Require("the busy screen", [&] { return Shown("Capture/Processing"); });
    Run(0.1);
    EXPECT_FALSE(Shown("Capture/Processing"));
    EXPECT_EQ(Logged("is not an image"), 1);
    CloseEditor();

    Capture(RecordingMode::Photo);
    const std::string spotId = AwaitEditor();
    // Leaves too little room for the scaled picture, so writing it fails after the editor is
    // already open.
    platform.files.bytesUntilFull = 1000;
    platform.browser.SendMessage("contentEditorReady?spotId=" + spotId);
    // Even with the entity named, a capture whose file could not be written must not reach the
    // queue.
    platform.browser.SendMessage("setUploadEntityReference?type=spot&contentId=c&entityId=" + spotId);
    Run(1);
    EXPECT_EQ(Logged("No space left"), 1);
    EXPECT_THAT(Previews(), IsEmpty());
    EXPECT_THAT(Jobs(), IsEmpty());
}

TEST_F(CaptureRoad, ANewCaptureEndsTheWaitsOfAnEarlierOne) {
    LaunchInTheWorld();
    Capture(RecordingMode::Photo);
    AwaitEditor();
    // The page closes without having reported that it is ready, so the photo is still waiting for
    // it when the next capture starts.
    CloseEditor();

    Capture(RecordingMode::Audio);
    const std::string spotId = FinishInEditor();
    // Gives the abandoned photo time to wake up. A single preview and a single job show that the
    // ready message reached the sound alone.
    Run(2);
    EXPECT_EQ(Previews().size(), 1u);
    ASSERT_THAT(JobKinds(), ElementsAre("Main audio audio/wav"));
    EXPECT_EQ(Jobs()[0]["entityId"], spotId);
}

TEST_F(CaptureRoad, AResetFromElsewhereFreesTheButton) {
    LaunchInTheWorld();
    Capture(RecordingMode::Photo);
    // Falls between the shot and the request for the spot half a second later, so the reset has to
    // prevent that request.
    Run(0.3);
    recorder().Reset();
    Run(3);
    EXPECT_TRUE(ButtonFree());
    EXPECT_EQ(SpotsCreated(), 0u);
}

TEST_F(CaptureRoad, APhotoTakenDuringTheDropButtonsTeaserIsKept) {
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();
    UI::VantleButton::instance->OnClick();
    // The drop's teaser is being recorded when the photo is taken. The clip then goes to the
    // photo's spot, not to the dropped one.
    Run(0.5);
    Capture(RecordingMode::Photo);
    const std::string spotId = FinishInEditor();
    ASSERT_THAT(JobKinds(), ElementsAre("Main image image/png", "TeaserVideo video video/mp4"));
    EXPECT_EQ(Jobs()[1]["entityId"], spotId);
}

// Captures that nothing blocks the drop button for between the end of their recording and their editor.
enum class Unblocked { VideoEndedByAPause, SoundEndedByItsTimeLimit, GalleryPicture };
constexpr const char* UNBLOCKED_NAMES[] = {"VideoEndedByAPause", "SoundEndedByItsTimeLimit",
                                           "GalleryPicture"};

struct DropDuringACapture : CaptureTest, testing::WithParamInterface<Unblocked> {};

// The drop comes after the capture is finished but before it has a spot. It must make its own spot
// at once and leave the recorder alone, while the capture keeps its files and later records its
// own teaser.
TEST_P(DropDuringACapture, MakesItsSpotWithoutATeaserAndTheCaptureGoesOnWhole) {
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();
    std::vector<std::string> kinds;
    switch (GetParam()) {
        case Unblocked::VideoEndedByAPause:
            StartRecording(RecordingMode::Video);
            SetPaused(true);
            Run(0.5);
            SetPaused(false);
            kinds = {"Preview image image/png", "Main video video/mp4"};
            break;
        case Unblocked::SoundEndedByItsTimeLimit:
            StartRecording(RecordingMode::Audio);
            // Nobody presses the shutter a second time. The recording has to end by itself within
            // the 30 that Require allows.
            Require("the time limit", [&] { return controller().recordingStatus == RecordingStatus::Idle; });
            kinds = {"Main audio audio/wav"};
            break;
        case Unblocked::GalleryPicture:
            PickFromGallery(RecordingMode::Photo, "/home/cat.png", platform.imageCodec.EncodePng({4, 4}));
            kinds = {"Main image image/png"};
            break;
    }
    kinds.emplace_back("TeaserVideo video video/mp4");
    // A file name together with the idle status marks the gap under test. The two assertions that
    // follow confirm that the capture has not yet asked for a spot or blocked the button.
    Require("the finished capture", [&] {
        return recorder().media.fileName && controller().recordingStatus == RecordingStatus::Idle;
    });
    ASSERT_EQ(SpotsCreated(), 0u);
    ASSERT_FALSE(button().spawningSpot());

    const std::size_t recordings = platform.recorders.recordings.size();
    UI::VantleButton::instance->OnClick();
    Run(0.1);
    EXPECT_EQ(SpotsCreated(), 1u);
    EXPECT_EQ(platform.recorders.recordings.size(), recordings) << "a teaser for the dropped spot";

    const std::string spotId = FinishInEditor();
    EXPECT_EQ(SpotsCreated(), 2u);
    ASSERT_EQ(JobKinds(), kinds);
    // A job with the dropped spot's id would mean that the two had been mixed up.
    for (const Json& job : Jobs()) EXPECT_EQ(job["entityId"], spotId) << job;
}

INSTANTIATE_TEST_SUITE_P(CaptureRoad, DropDuringACapture,
                         testing::Values(Unblocked::VideoEndedByAPause, Unblocked::SoundEndedByItsTimeLimit,
                                         Unblocked::GalleryPicture),
                         NamedAfter(UNBLOCKED_NAMES));

TEST_F(CaptureRoad, APhotoTakenInTheFrameOfADropKeepsTheRecorderFromItsTeaser) {
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();
    // Selecting the mode lets time pass, so it is done before the drop. Capture would do it
    // between the two clicks, and they would no longer share a frame.
    Select(RecordingMode::Photo);
    const std::size_t recordings = platform.recorders.recordings.size();
    UI::VantleButton::instance->OnClick();
    PressShutter();
    Run(0.1);
    EXPECT_EQ(platform.recorders.recordings.size(), recordings) << "a teaser for the dropped spot";

    const std::string spotId = FinishInEditor();
    // Both the drop and the photo get a spot, but the one teaser is made for the photo.
    EXPECT_EQ(SpotsCreated(), 2u);
    ASSERT_THAT(JobKinds(), ElementsAre("Main image image/png", "TeaserVideo video video/mp4"));
    for (const Json& job : Jobs()) EXPECT_EQ(job["entityId"], spotId) << job;
}

TEST_F(CaptureRoad, ATeaserEndsOnTimeWhenALinkClosesBeforeTheSpotShows) {
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();
    // The round that gives up comes first, so the queue can be checked for being empty before the
    // second round fills it.
    for (const bool comesBack : {false, true}) {
        const Json spot = PublishedPhoto();
        ASSERT_TRUE(recorder().isRecordingVideo());
        const double started = scene->appSeconds();
        server.CloseNormally();
        Require("the teaser's end", [&] { return !recorder().isRecordingVideo(); });
        // The clip has to end by its own length and not wait for a spot that has gone.
        EXPECT_LT(scene->appSeconds() - started, 2);
        const std::string teaser = platform.recorders.recordings.back().path;
        EXPECT_TRUE(platform.files.Exists(teaser));

        if (comesBack) {
            // The clip was finished before the spot returned, so it has to be kept and queued with
            // the photo instead of being recorded again.
            Run(4);
            server.Added("spots", spot.at("_id"), spot);
            EXPECT_EQ(FinishInEditor(), spot.at("_id"));
            ASSERT_THAT(JobKinds(), ElementsAre("Main image image/png", "TeaserVideo video video/mp4"));
            EXPECT_EQ(Jobs()[1]["entityId"], spot.at("_id"));
            EXPECT_EQ(PathOf(Jobs()[1]), teaser);
        } else {
            Require("the capture to be given up", [&] { return ButtonFree(); });
            // With the capture given up nothing will upload the clip, so its file must go too.
            EXPECT_FALSE(platform.files.Exists(teaser));
            EXPECT_THAT(Jobs(), IsEmpty());
        }
    }
}

struct CaptureForAPage : CaptureTest {
    // The request comes from an open page, so the chats are shown first. The message then switches
    // to the asked mode.
    void Ask(const std::string& mode) {
        UI::UserInterfaceManager::instance->ShowChats();
        Require("the page", [&] { return webView().open; });
        platform.browser.SendMessage("enableMediaCaptureMode?mode=" + mode);
        Run(1);
    }
    void AwaitPreview() {
        Require("the preview", [&] { return Shown("Capture/Preview"); });
    }
    // Describes the state after a capture for a page, whether it was sent or cancelled: the page
    // is back, the capture controls are gone and no spot was made. The button is not usable
    // because the page covers it.
    void ExpectPageBack() {
        Run(2);
        EXPECT_TRUE(webView().open);
        EXPECT_FALSE(controller().inMediaCaptureMode());
        EXPECT_FALSE(Shown("Capture/Preview") || Shown("Capture/Controls/Cancel"));
        EXPECT_FALSE(button().spawningSpot());
        EXPECT_FALSE(button().interactable());
        EXPECT_EQ(SpotsCreated(), 0u);
    }
};

// Where the capture's preview went before the page closed without an entity reference.
enum class Unanswered { SpotEditor, SpotEditorClosedWhileProcessing, Page };
constexpr const char* UNANSWERED_NAMES[] = {"SpotEditor", "SpotEditorClosedWhileProcessing", "Page"};

struct AnUnansweredCapture : CaptureForAPage, testing::WithParamInterface<Unanswered> {};

// A capture whose preview was sent but not answered may still want the recorder, so a drop gets no
// teaser while the page is open. Closing the page ends that claim, after which a drop records one.
TEST_P(AnUnansweredCapture, HoldsTheTeaserOffOnlyUntilItsPageCloses) {
    config.Set("capture.enableTeaserVideo", true);
    LaunchInTheWorld();
    if (GetParam() == Unanswered::Page) {
        Ask("photo");
        PressShutter();
        AwaitPreview();
        Click("Capture/Preview/Use");
    } else {
        Capture(RecordingMode::Photo);
        const std::string spotId = AwaitEditor();
        platform.browser.SendMessage("contentEditorReady?spotId=" + spotId);
        // Sent right behind the ready message, so the page closes while the picture is still being
        // prepared.
        if (GetParam() == Unanswered::SpotEditorClosedWhileProcessing) platform.browser.SendMessage("close");
    }
    Require("the preview", [&] { return Previews().size() == 1; });
    Run(2);
    // Every call drops another spot, so the spot to compare with later has to be read after the
    // last call.
    const auto dropMakesATeaser = [&] {
        const std::size_t recordings = platform.recorders.recordings.size();
        UI::VantleButton::instance->OnClick();
        Run(0.1);
        return platform.recorders.recordings.size() > recordings;
    };
    if (GetParam() != Unanswered::SpotEditorClosedWhileProcessing) {
        ASSERT_TRUE(webView().open);
        EXPECT_FALSE(dropMakesATeaser()) << "while the page may still answer";
        CloseEditor();
    }
    ASSERT_FALSE(webView().open);
    ASSERT_TRUE(dropMakesATeaser());
    // The latest request belongs to the drop that made the teaser, not to the photo or to an
    // earlier drop.
    const std::string dropped = server.Calls("spots:createSpot").back().first().at("spot").at("_id");
    Run(3);
    // The capture that nobody took has ended, and the clip goes to its own spot.
    ASSERT_THAT(JobKinds(), ElementsAre("TeaserVideo video video/mp4"));
    EXPECT_EQ(Jobs()[0]["entityId"], dropped);
    EXPECT_TRUE(ButtonFree());
}

INSTANTIATE_TEST_SUITE_P(CaptureRoad, AnUnansweredCapture,
                         testing::Values(Unanswered::SpotEditor, Unanswered::SpotEditorClosedWhileProcessing,
                                         Unanswered::Page),
                         NamedAfter(UNANSWERED_NAMES));

TEST_F(CaptureForAPage, SendsOnlyTheTakeThatIsUsedAndOnlyOnce) {
    LaunchInTheWorld();
    Ask("photo");
    PressShutter();
    AwaitPreview();
    EXPECT_EQ(Get<TextWidget>("Capture/Preview/Use").text(), "capture.usePhoto");
    // A picture 800 wide in the proportion 390 to 844 is about 1731.28 high.
    EXPECT_NEAR(Get<RectWidget>("Capture/Preview/Image").size().y, 800 * 844 / 390.0, 0.01);
    // The retaken photo must leave nothing behind: the jobs at the end are those of the video
    // alone.
    Click("Capture/Preview/Retake");
    EXPECT_TRUE(ButtonFree());

    Capture(RecordingMode::Video);
    AwaitPreview();
    EXPECT_TRUE(platform.videoPlayer.playing);
    Click("Capture/Preview/Video/Play");
    Click("Capture/Preview/Video/Share");
    // Playing by hand shows the same recording that started by itself, and sharing passes on that
    // very file.
    EXPECT_THAT(platform.videoPlayer.movies, ElementsAre(platform.recorders.recordings[0].path));
    EXPECT_EQ(platform.shareSheet.files, platform.videoPlayer.movies);

    Click("Capture/Preview/Use");
    Run(0.1);
    // The second click on the same take must not send it again, which the single preview below
    // confirms.
    Click("Capture/Preview/Use");
    EXPECT_FALSE(platform.videoPlayer.playing);
    AnswerPreview("s1");
    ExpectPageBack();
    EXPECT_EQ(Previews().size(), 1u);
    EXPECT_THAT(JobKinds(), ElementsAre("Preview image image/png", "Main video video/mp4"));
}

TEST_F(CaptureForAPage, SoundGoesToThePageWithoutAPreview) {
    LaunchInTheWorld();
    Ask("audio");
    PressShutter();
    Run(1);
    // Cancelling during the recording has no effect here. The next press ends the sound, which
    // goes straight to the page.
    controller().OnCancelButtonClick();
    PressShutter();
    AnswerPreview("s1");
    ExpectPageBack();
    EXPECT_THAT(JobKinds(), ElementsAre("Main audio audio/wav"));
}

TEST_F(CaptureForAPage, CancellingOrLosingTheLinkSendsNothing) {
    LaunchInTheWorld();
    Ask("video");
    Click("Capture/Controls/Cancel");
    ExpectPageBack();
    CloseEditor();

    Ask("photo");
    PressShutter();
    AwaitPreview();
    // The link is lost while the take awaits a decision. The mode has to end by itself and free
    // the button, with nothing sent.
    server.Drop();
    Require("the mode to end", [&] { return !controller().inMediaCaptureMode(); });
    EXPECT_FALSE(Shown("Capture/Preview"));
    EXPECT_TRUE(ButtonFree());
    EXPECT_THAT(Previews(), IsEmpty());
}

}  // namespace
}  // namespace Vantle::Testing
