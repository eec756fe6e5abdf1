/*
 * Plays through capturing photos, videos and sound in the real desktop app against a test server.
 * A generated tone or picture serves as input, the tests click the app's controls, and the media
 * that comes out is followed to the server and into the editor page. The fixture copies each file
 * when its preview becomes available, because the app deletes its own once they are uploaded.
 * Digests of those copies are then compared with what the server has stored.
 */
#include <QDir>

#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "desktop_support/media_tools.h"
#include "platform/crypto.h"

namespace Vantle::Testing {
namespace {

using testing::UnorderedElementsAreArray;
using UI::RecordingStatus;

const std::string CONTROLS = "Capture/Controls/";

class CaptureJourney : public Journey {
protected:
    // The instance exists only while the app runs, so this may be called after a launch and not
    // before.
    UI::RecordingManager& recorder() { return *UI::RecordingManager::instance; }
    std::string Scratch(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    void Enter(const Json& state = Json::object()) {
        // A pure tone of 440 Hz replaces the microphone, so a test can recognise its sound in the
        // recording by pitch.
        LaunchSignedIn({"--microphone=" + Generate("sine=440:d=1", Scratch("tone.wav"))}, state);
        app->platform().gallery.picturesFolder = folder.filePath("Pictures");
        // Has to be in place before the first capture, or that file would be missing from the
        // copies and digests.
        recorder().OnMediaPreviewAvailable.Add(*this, [this] { KeepFiles(); });
        Await("the first position", [&] { return !server.State()["origin"].is_null(); });
    }

    void Record(const std::string& shutter, const std::string& screenshot) {
        Click(CONTROLS + shutter);
        const auto& controller = *UI::RecordingController::instance;
        // Waits on the app's own clock and only once recording has begun. The two seconds leave
        // room for the checks that a clip is longer than 1.5.
        Await("two seconds of recording", [&] {
            return controller.recordingStatus == RecordingStatus::Recording &&
                   scene().appSeconds() > controller.startTime + 2;
        });
        Screenshot(screenshot);
    }

    // The one spot that the user has made, once it has that many finished contents and the queue is empty.
    Json AwaitUploads(std::size_t contents) {
        Json own;
        Await("the uploads", [&] {
            // The condition is tried again and again, so each try starts from an empty list.
            own = Json::array();
            // The state is held in a variable for the length of the loop, as the spots are
            // references into it.
            for (const Json state = server.State(); const Json& spot : state["spots"]) {
                if (spot["creator"]["_id"] == userId) own.push_back(spot);
            }
            const auto finished = [](const Json& content) { return content.contains("uri"); };
            return !own.empty() && std::ranges::all_of(own[0]["contents"], finished) &&
                   own[0]["contents"].size() == contents &&
                   app->platform().files.Read(DataPath("upload-jobs.json")) == "[]";
        });
        EXPECT_EQ(own.size(), 1u);

        std::vector<std::string> stored;
        for (const Json state = server.State(); const Json& object : state["mediaObjects"]) {
            stored.push_back(object["sha256"]);
        }
        // Compares whole lists, so a file that was stored twice fails the test just like one that
        // is missing or changed. Order does not matter.
        EXPECT_THAT(stored, UnorderedElementsAreArray(digests));
        EXPECT_THAT(MediaFiles(), testing::IsEmpty());
        return own[0];
    }

    // Only the app's data folder is searched. Pictures in the gallery and the fixture's copies lie
    // elsewhere and do not count.
    QStringList MediaFiles() const {
        return QDir(QString::fromStdString(DataPath(""))).entryList({"*.png", "*.mp4", "*.wav", "*.gif"});
    }

    // Copies of what was handed to the upload, oldest first.
    std::vector<std::string> copies, digests;

private:
    void KeepFiles() {
        const MediaContainer& media = recorder().media;
        // For a photo the scaled image is what reaches the server, so the full one is left out of
        // the expected digests.
        const bool photo = UI::RecordingController::instance->captureMode() == UI::RecordingMode::Photo;
        Files& files = app->platform().files;
        // The order decides what tests find at an index: a video has its preview image at 0 and
        // the film itself at 1, while a sound clip has no image and comes first.
        for (const auto& path :
             {media.scaledImagePath, photo ? std::nullopt : media.path, media.teaserVideoPath}) {
            if (!path) continue;
            files.Copy(*path, copies.emplace_back(Scratch(*recorder().GetFileNameFromPath(path))));
            digests.push_back(Sha256Hex(files.Read(*path)));
        }
    }
};

TEST_F(CaptureJourney, APhotoEndsAttachedToANewSpotAndInTheAlbum) {
    // Set before the launch, so that the app starts with teasers switched on.
    config["capture"] = {{"enableTeaserVideo", true}, {"teaserAnimatedGif", true}};
    Enter({{"savePhotosToAlbum", 1}});
    AwaitItem(CONTROLS + "PhotoButton/Shutter");
    Screenshot("capture-photo-mode");
    Click(CONTROLS + "PhotoButton/Shutter");
    AwaitPage("spot-edit");

    const Json spot = AwaitUploads(1);
    EXPECT_EQ(spot["contents"][0]["type"], "image");
    EXPECT_EQ(spot["teaser"]["type"], "image");
    const QImage photo(QString::fromStdString(copies.at(0)));
    // A pixel near the top must differ from one near the bottom, which a blank image would not
    // pass.
    EXPECT_NE(photo.pixel(10, 10), photo.pixel(10, photo.height() - 10)) << "sky and ground";
    // The album is the fixture's own folder, so exactly this one photo may be in it.
    EXPECT_EQ(QDir(folder.filePath("Pictures")).entryList({"image.*.png"}).size(), 1);
    AwaitInPage("document.querySelector('#media').naturalWidth > 0");
    Screenshot("capture-photo-editor");
}

TEST_F(CaptureJourney, AVideoEndsAttachedToANewSpotAndPlaysFromTheServer) {
    Enter();
    Click(CONTROLS + "Modes/Video");
    Record("RecordButton/Shutter", "capture-video-recording");
    Click(CONTROLS + "RecordButton/Shutter");
    AwaitPage("spot-edit");

    const Json content = AwaitUploads(1)["contents"][0];
    EXPECT_EQ(content["type"], "video");
    EXPECT_EQ(content["preview"]["type"], "image");
    // Index 1 is the film; its preview image was copied first.
    const Json video = ProbeStreams(copies.at(1)).at(0);
    EXPECT_EQ(Json({video["width"], video["height"]}), Json({480, 1038}));
    EXPECT_GT(SecondsOf(video), 1.5);
    EXPECT_NEAR(PitchOf(copies.at(1)), 440, 90);
    // Every try calls play again and gives back only the part after the comma, whether more than
    // half a second has been played.
    AwaitInPage(
        "(document.querySelector('#media').play(), document.querySelector('#media').currentTime > 0.5)");
    Screenshot("capture-video-editor");
}

TEST_F(CaptureJourney, ASoundClipEndsAttachedToANewSpot) {
    Enter();
    Click(CONTROLS + "Modes/Audio");
    Record("AudioButton/Shutter", "capture-audio-recording");
    Click(CONTROLS + "AudioButton/Shutter");
    AwaitPage("spot-edit");

    EXPECT_EQ(AwaitUploads(1)["contents"][0]["type"], "audio");
    EXPECT_NEAR(PitchOf(copies.at(0)), 440, 10);
    AwaitInPage("document.querySelector('#media').duration > 1.5");
}

TEST_F(CaptureJourney, AGalleryVideoIsUploadedAsACopyAndAPageGetsARetakenPhoto) {
    QDir(folder.path()).mkdir("Pictures");
    // Both files are made before the launch and lie in the folder that the app is given as its
    // gallery.
    const std::string holiday =
        Generate("testsrc=d=1:s=320x240,format=yuv420p", Scratch("Pictures/holiday.mp4"));
    Generate("testsrc=d=1:r=1", Scratch("Pictures/card.png"));
    Enter();
    Click(CONTROLS + "Gallery");
    AwaitItem("gallery/card.png");
    // In photo mode the gallery offers pictures only. Once the card is there the list has been
    // filled, so the missing video is not just late.
    EXPECT_FALSE(FindShown("gallery/holiday.mp4"));
    Screenshot("capture-gallery");
    Click("gallery-cancel");

    Click(CONTROLS + "Modes/Video");
    Click(CONTROLS + "VideoButton/Gallery");
    Click("gallery/holiday.mp4");
    AwaitPage("spot-edit");
    AwaitUploads(1);
    // The uploaded film has the same digest as the original, so it was not converted. Reading the
    // original now also shows that the clean-up after the upload left it alone.
    EXPECT_EQ(digests.at(1), Sha256Hex(app->platform().files.Read(holiday)));

    const auto askForPhoto = [&] {
        // The app has to be out of capture mode before the page can ask again. Waiting for the
        // page to close makes sure that the clicks that follow reach the capture controls.
        Await("the page's turn", [] { return !UI::RecordingController::instance->inMediaCaptureMode(); });
        AwaitPage("spot-edit");
        ClickInPage("#capture-photo");
        AwaitPageClosed();
    };
    askForPhoto();
    Screenshot("capture-for-page");
    Click(CONTROLS + "Cancel");

    // Asks a second time after the cancel, which must have brought the same page back.
    askForPhoto();
    Click(CONTROLS + "Modes/Video");
    Record("VideoButton/Shutter", "capture-for-page-recording");
    Click(CONTROLS + "VideoButton/Shutter");
    AwaitItem("Capture/Preview/Use");
    Screenshot("capture-video-preview");
    Click("Capture/Preview/Retake");
    // A take that was turned down stays on the disk.
    for (const QString& name : MediaFiles()) app->platform().files.Delete(DataPath(name.toStdString()));

    Click(CONTROLS + "Modes/Photo");
    Click(CONTROLS + "PhotoButton/Shutter");
    Click("Capture/Preview/Use");
    AwaitPage("spot-edit");
    // The photo joins the spot that already holds the film: AwaitUploads accepts one spot only,
    // now with two contents.
    EXPECT_EQ(AwaitUploads(2)["contents"][1]["type"], "image");
}

TEST_F(CaptureJourney, AnUploadOutlivesAClosedWindowAndAKilledApp) {
    const auto awaitUploading = [&](int count) {
        Await("the server's uploads", [&] { return server.State()["uploadsInProgress"] == count; });
    };
    // So slow that the upload is still running whenever the app is ended below.
    server.Control("uploads", {{"bytesPerSecond", 20}});
    Enter();
    Click(CONTROLS + "PhotoButton/Shutter");
    awaitUploading(1);
    // The page can already show the picture while the upload has hardly begun.
    AwaitInPage("document.querySelector('#preview').naturalWidth > 0");
    Quit();
    awaitUploading(0);

    QStringList flags{"--permissions=grant"};
    for (const std::string& flag : StandardFlags()) flags << QString::fromStdString(flag);
    // A separate process, because killing the app must not take the test with it. The kill leaves
    // it no chance to save anything, so the job has to be on the disk already.
    QProcess program;
    program.start(VANTLE_BINARY_DIR "/bin/vantle", flags);
    // Nothing is clicked in this run: the upload starts again from the stored queue alone.
    awaitUploading(1);
    program.kill();
    program.waitForFinished();
    awaitUploading(0);

    server.Control("uploads");
    // Nothing new is captured here, so the digests are still those of the first run. The server
    // must end up with that one photo, stored once.
    Launch({"--permissions=grant"});
    EXPECT_EQ(AwaitUploads(1)["contents"][0]["type"], "image");
}

TEST_F(CaptureJourney, ClosingTheWindowFinishesARunningVideo) {
    Enter();
    Click(CONTROLS + "Modes/Video");
    Record("RecordButton/Shutter", "capture-video-recording");
    Quit();

    // Stops the test here if there is no file, as the next line takes the first one.
    ASSERT_EQ(MediaFiles().size(), 1);
    // A length can only be read from a file that was finished properly, so quitting has to
    // complete the recording and not just drop it.
    EXPECT_GT(SecondsOf(ProbeStreams(DataPath(MediaFiles()[0].toStdString())).at(0)), 1.5);
}

TEST_F(CaptureJourney, AMicrophoneThatCannotBeOpenedShowsTheHint) {
    // A picture holds no sound, so opening it as a microphone fails. Enter is not used, since it
    // would supply the working tone.
    LaunchSignedIn({"--microphone=" + Generate("testsrc=d=1:r=1", Scratch("no-sound.png"))});
    Click(CONTROLS + "Modes/Audio");
    Click(CONTROLS + "AudioButton/Shutter");
    AwaitItem("microphone-hint");
    Screenshot("capture-hint");
    // The failed start must leave the controller ready for another attempt, not stuck in a
    // recording.
    EXPECT_EQ(UI::RecordingController::instance->recordingStatus, RecordingStatus::Idle);
}

}  // namespace
}  // namespace Vantle::Testing
