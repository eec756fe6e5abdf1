/*
 * Leads a finished capture to its spot, waits for the spot's editor page, has the media processed
 * and queues the files for upload. The road is a chain of routines: CreateSpot starts
 * CreateSpotDelayed, which ends in ProcessMedia; the end of processing starts
 * WaitForEntityReference, which ends in UploadMedia and a reset of the recorder. These routines
 * are started through Continue, so that EndWaits can stop them when the capture is dropped. The
 * steps share the recorder's media and a few flags that say whether the capture still lacks a spot
 * and whether it still holds the recorder.
 */
#include "app/permissions_manager.h"
#include "app/settings_manager.h"
#include "capture/combined_record_button.h"
#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "content/activation/activate_vantle_on_tap.h"
#include "content/spots/spot.h"
#include "content/spots/spot_tracker.h"
#include "engine/scene.h"
#include "net/network_connection_manager.h"
#include "platform/files.h"
#include "platform/ports.h"
#include "platform/video_player.h"
#include "ui/user_interface_manager.h"
#include "upload/upload_spooler.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

// The road from a finished capture to its spot, the spot's editor and the upload queue.
namespace Vantle::UI {
namespace {

using Networking::ContentPart;

// Time between CreateSpot and the spot itself.
constexpr double SPOT_DELAY_SECONDS = 0.5;
// How long CreateSpotDelayed looks for a spot that vanished with the link before it gives up the
// capture.
constexpr double SPOT_RETURN_SECONDS = 20;

RecordingManager& Recorder() {
    return *RecordingManager::instance;
}

// A lost link closes the page, and the capture gets no further without it. So it is opened again.
Routine AwaitEditor(Handle<RecordingController> controller, std::string spotId) {
    const auto ready = [controller] { return controller->contentEditorReady; };
    const auto linked = [] {
        const auto& network = *Networking::NetworkConnectionManager::instance;
        return network.connected() && network.loggedIn();
    };
    // The spot is looked up by its id each time. A handle kept from before would stay empty after
    // a lost link, even when the spot is back.
    const auto spot = [spotId] { return SpotTracker::instance->spots.Find(spotId); };
    const auto lost = [=] { return ready() || !linked(); };
    // Reopening needs more than a link: the user must be logged in again, and the spot must be
    // back and be the user's own.
    const auto back = [=] { return ready() || (linked() && spot() && spot()->isOwn()); };
    // Each round stands for one lost link. The loop is left only when the editor is ready, so a
    // link that drops several times leads to several attempts.
    for (;;) {
        co_await WaitUntil(lost);
        if (!ready()) co_await WaitUntil(back);
        if (ready()) co_return;
        // Here the wait before has just found the spot, so it can be dereferenced. A page that is
        // still open is left alone.
        if (ActivateVantleOnTap::instance && !VantleWebView::instance->open)
            ActivateVantleOnTap::instance->Activate(*spot(), true);
    }
}

}  // namespace

// Starts a step that must not outlive the capture. A routine started with StartRoutine alone is
// not stopped by EndWaits.
void RecordingController::Continue(Routine step) {
    waits_.push_back(StartRoutine(std::move(step)));
}

void RecordingController::EndWaits() {
    // The list is emptied before the first routine is stopped, so the loop runs over its own copy
    // and not over a member that may change meanwhile.
    for (const RoutineHandle& wait : std::exchange(waits_, {})) wait.Stop();
    spotToOpen = nullptr;
    awaitedSpotId_.reset();
    underWay_ = captureHeld_ = previewSent_ = false;
    processingScreen->setActive(false);
}

// Two flags, because they end at different times: underWay_ falls once the capture has its spot or
// ends without one, while captureHeld_ can last through processing until the page has the preview
// or is gone.
void RecordingController::HoldCapture() {
    underWay_ = captureHeld_ = true;
    previewSent_ = false;
}

void RecordingController::OnPageHide() {
    pageShown_ = false;
    // The capture still waits for its entity reference, but a page that is gone cannot send it. So the
    // recorder may be taken again, and the capture ends with the next reset.
    if (previewSent_) captureHeld_ = false;
}

void RecordingController::EndWithoutSpot() {
    underWay_ = false;
    CombinedRecordButton::instance->OnCaptureEndedWithoutSpot();
}

void RecordingController::GiveUpCapture() {
    EndWaits();
    // Stopping becomes Idle first, so the shell is restored for both states. In any other state
    // the shell stays as it is.
    if (recordingStatus == RecordingStatus::Stopping) recordingStatus = RecordingStatus::Idle;
    if (recordingStatus == RecordingStatus::Idle) RestoreShell();
    HideFullscreenMediaPreview();
    EndWithoutSpot();
}

void RecordingController::FailCapture() {
    GiveUpCapture();
    hintAnimator->SetTrigger("Failed");
}

void RecordingController::OnMediaReset() {
    // The drop button and the gallery reset the recorder too, whatever this controller is in the middle of.
    if (underWay_) {
        // While underWay_ is set, a reset also tells the record button that no spot follows. After
        // the spot is there, as with the reset at the end of UploadMedia, ending the waits is
        // enough.
        GiveUpCapture();
    } else {
        EndWaits();
    }
}

// Asks only when the recorder wants it, a user exists and the setting is still Null. Otherwise
// proceed runs at once, within this call. The answer is not passed on: the capture goes ahead
// after a yes or a no.
void RecordingController::CheckAlbumSavePreference(std::function<void()> proceed) {
    const bool ask = Recorder().requestAlbumPermission && Users::UserManager::instance &&
                     App::SettingsManager::instance->settings.state.savePhotosToAlbum == NullableBool::Null;
    if (!ask) return proceed();
    App::PermissionsManager::instance->RequestAlbumAccessWithDialog(
        WhileAlive(*this, [proceed](bool) { proceed(); }));
}

Routine RecordingController::AfterAlbumQuestion(Action proceed) {
    // Without a question the callback runs before the wait below begins. The Pending keeps that
    // answer, so the wait then ends at once.
    Pending<> answered;
    CheckAlbumSavePreference([answered] { answered.Resolve(); });
    co_await answered.Arrival();
    (this->*proceed)();
}

void RecordingController::CreateSpot() {
    if (!Users::UserManager::instance) {
        captureHeld_ = false;
        return EndWithoutSpot();
    }
    UserInterfaceManager::instance->SetCameraFacingDirection(AR::VantleARCameraFacingDirection::World);
    Continue(CreateSpotDelayed());
}

// The teaser clip starts before the spot is created, so that it shows the spot appearing. The spot
// can vanish during any of the waits, which is why it is checked again after them.
Routine RecordingController::CreateSpotDelayed() {
    Log("CreateSpotDelayed");
    co_await WaitSeconds(SPOT_DELAY_SECONDS);

    const bool withTeaser = Recorder().enableTeaserVideo;
    if (withTeaser) Recorder().StartTeaserVideoRecording();
    Handle<Spot> spot = SpotTracker::instance->CreateSpotAtCurrentLocation(spotType);
    // The id is copied while the spot is surely there. It is what finds the spot again later, and
    // an empty id means that none was created.
    const std::string spotId = spot ? spot->id : "";
    if (spot) {
        co_await WaitSeconds(spawnDelay);
        // Cleared before the page is opened, or the answer of an earlier editor would end
        // AwaitEditor at once.
        contentEditorReady = false;
        spotToOpen = spot;
    }
    // The clip ends on time even where a closed link has taken the spot away meanwhile.
    if (!spotId.empty() && withTeaser) {
        // Set before the clip ends, so that an editor of another spot that becomes ready meanwhile
        // is not taken for this one.
        awaitedSpotId_ = spotId;
        // The clip has been running for spawnDelay already. With a duration of 1.5 and a
        // spawnDelay of 0.5, one more second remains; a spawnDelay longer than the clip gives 0.
        co_await WaitSeconds(std::max(Recorder().teaserVideoDuration - spawnDelay, 0.f));
        // Waits for the file, because UploadTeaserVideo later goes by the name that is stored when
        // the clip is finished.
        co_await Recorder().StopTeaserVideoRecording();
    }
    if (!spot && !spotId.empty()) {
        // A closed link takes all spots with it, and the next one brings back those that the server has.
        const double deadline = scene().appSeconds() + SPOT_RETURN_SECONDS;
        // Looks once per frame and stops at the first hit or at the deadline.
        while (!spot && scene().appSeconds() < deadline) {
            co_await NextFrame();
            spot = SpotTracker::instance->spots.Find(spotId);
        }
        spotToOpen = spot;
    }
    if (!spot) {
        LogError("CreateSpotDelayed", "There is no spot for the capture");
        Recorder().DiscardTeaser();
        // A clip that is finished already has nowhere to go either.
        DeleteMediaFile("CreateSpotDelayed", std::exchange(media().teaserVideoPath, std::nullopt));
        media().teaserVideoFileName.reset();
        // This must be the last step: FailCapture stops the routines in waits_, and this one is
        // among them.
        co_return FailCapture();
    }

    // Needed here too, since a capture without a teaser has not set it yet, and an editor that was
    // ready early has cleared it.
    awaitedSpotId_ = spot->id;
    // From here on the capture has its spot, so a reset no longer reports one that ended without.
    underWay_ = false;
    if (ActivateVantleOnTap::instance) ActivateVantleOnTap::instance->Activate(*spot, true);
    Recorder().Benchmark("Waiting for content editor of spot " + awaitedSpotId_.value_or(""));
    // Not started through Continue: OnSpotOpen is raised even if the capture is dropped during the
    // delay.
    StartRoutine(AnnounceSpotOpen());

    co_await AwaitEditor(this, spotId);
    ProcessMedia();
}

Routine RecordingController::AnnounceSpotOpen() {
    // The delay is given in milliseconds, so 1500 waits 1.5 seconds.
    co_await WaitRealSeconds(reEnableRecordingButtonDelay / 1000.0);
    OnSpotOpen.Raise();
}

void RecordingController::OnContentEditorReady(const std::string& spotId) {
    // With no awaited id, the editor of any spot counts.
    if (awaitedSpotId_ && *awaitedSpotId_ != spotId) return;
    Recorder().Benchmark("Content editor of spot " + spotId + " ready");
    spotToOpen = nullptr;
    awaitedSpotId_.reset();
    contentEditorReady = true;
}

void RecordingController::ProcessMedia() {
    RecordingManager& recorder = Recorder();
    recorder.Benchmark("Processing Media");
    if (captureMode_ == RecordingMode::Video) recorder.videoPlayer().Stop();

    // A sound needs no work on its file, so both events come at once. The preview goes first,
    // because the page answers it with the entity reference that the finished processing then
    // waits for.
    if (captureMode_ == RecordingMode::Audio) {
        recorder.OnMediaPreviewAvailable.Raise();
        // Asked before the mode, so that a picked video goes through the gallery steps and not
        // through those for a recorded one.
        recorder.FinishMediaProcessing();
    } else if (captureSource_ == RecordingSource::Gallery) {
        Continue(ProcessGalleryItem());
    } else if (captureMode_ == RecordingMode::Video) {
        recorder.ProcessVideo();
    } else {
        recorder.ProcessPhoto();
    }
}

Routine RecordingController::ProcessGalleryItem() {
    const bool video = captureMode_ == RecordingMode::Video;
    Log(video ? "ProcessGalleryVideo" : "ProcessGalleryImage");
    processingScreen->setActive(true);
    // The work holds up the main thread, so the busy screen is drawn first.
    co_await NextFrame();
    if (video) {
        Recorder().ProcessGalleryVideo();
    } else {
        Recorder().ProcessGalleryImage();
    }
}

void RecordingController::SendStartMediaProcessingMessage() {
    VantleWebView::instance->SendEvent("mediaProcessingStarted", Json{{"objectType", "image"}});
}

void RecordingController::OnMediaPreviewAvailable() {
    // Indexed by the number behind RecordingMode, so the order here must follow that enum. The
    // mimeType below describes the preview picture in uri, not the recording itself.
    constexpr const char* OBJECT_TYPES[] = {"audio", "image", "video"};
    Recorder().Benchmark("Sending mediaPreviewAvailable event to web view");
    VantleWebView::instance->SendEvent("mediaPreviewAvailable",
                                       Json{{"objectType", OBJECT_TYPES[static_cast<int>(captureMode_)]},
                                            {"mimeType", "image/png"},
                                            {"uri", StringOrNull(media().previewDataUri)}});
    if (inMediaCaptureMode()) UserInterfaceManager::instance->DisableMediaCaptureMode(true);
    // CreateSpotDelayed clears underWay_ before it starts the processing. If it is still set, this
    // capture got here without a new spot.
    if (underWay_) EndWithoutSpot();
    if (captureHeld_) {
        previewSent_ = true;
        // An editor closed while the media was processed never answers either.
        if (!pageShown_) captureHeld_ = false;
    }
}

void RecordingController::OnMediaProcesssingFinished() {
    processingScreen->setActive(false);
    Continue(WaitForEntityReference());
}

void RecordingController::OnUploadEntityReferenceReceived(Networking::EntityReferenceType type,
                                                          const std::string& entityId,
                                                          const std::string& contentId) {
    media().entityType = type;
    media().entityId = entityId;
    media().contentId = contentId;
}

Routine RecordingController::WaitForEntityReference() {
    Log("WaitForEntityReference");
    // The reference may arrive before or after processing ends. If it is there already, the wait
    // is over at once.
    co_await WaitUntil([this] { return media().entityId.has_value(); });
    UploadMedia(false);
}

void RecordingController::RetryUpload() {
    UploadMedia(true);
}

void RecordingController::UploadMedia(bool retry) {
    // A retry concerns jobs the spooler already has. The recorder has been reset since then, so
    // its media is not consulted.
    if (retry) return Networking::UploadSpooler::instance->Retry();
    Recorder().Benchmark("Uploading File");
    switch (captureMode_) {
        case RecordingMode::Video:
            Enqueue(media().scaledImageFileName, "image/png", "image", ContentPart::Preview);
            Enqueue(media().fileName, "video/mp4", "video", ContentPart::Main);
            break;
        case RecordingMode::Photo:
            // Only the scaled copy of a photo is uploaded, so the camera's full-size file is no
            // longer needed. For a gallery pick the path is the user's own picture, which must
            // stay.
            if (captureSource_ == RecordingSource::Camera) DeleteMediaFile("UploadMedia", media().path);
            Enqueue(media().scaledImageFileName, "image/png", "image", ContentPart::Main);
            break;
        case RecordingMode::Audio:
            Enqueue(media().fileName, "audio/wav", "audio", ContentPart::Main);
            break;
    }
    UploadTeaserVideo();
    // Comes last because it empties media, from which the jobs take their names and ids. By now
    // they hold their own copies.
    Recorder().Reset();
}

// A file that cannot be deleted is only logged, so the upload goes on. Without a path nothing
// happens.
void RecordingController::DeleteMediaFile(const char* method, const std::optional<std::string>& path) {
    try {
        if (path) ports().files.Delete(*path);
    } catch (const FileError& failure) {
        LogError(method, failure.what());
    }
}

void RecordingController::UploadTeaserVideo() {
    if (!media().teaserVideoFileName) return;
    Recorder().Benchmark("Upload Teaser Video");
    // These content types must match those that StartTeaserVideoRecording chose the folder with,
    // or the upload would look for the clip elsewhere.
    const bool gif = Recorder().teaserAnimatedGif;
    Enqueue(media().teaserVideoFileName, gif ? "image/gif" : "video/mp4", gif ? "image" : "video",
            ContentPart::TeaserVideo);
}

void RecordingController::Enqueue(const std::optional<std::string>& fileName, const std::string& mimeType,
                                  const std::string& contentType, ContentPart part) {
    // A part without a file, such as a recording that could not be saved, is left out without an
    // error.
    if (!fileName) return;
    const auto job = std::make_shared<Networking::UploadJob>();
    job->fileName = *fileName;
    job->mimeType = mimeType;
    job->contentType = contentType;
    job->contentPart = part;
    job->entityType = media().entityType;
    job->entityId = media().entityId.value_or("");
    job->contentId = media().contentId.value_or("");
    // The job can finish after this controller is gone, so both callbacks run only while it lives.
    job->OnComplete = WhileAlive(*this, [this](const auto&, const auto&) { OnMediaUploaded(); });
    job->OnError = WhileAlive(*this, [this](const auto& error) { OnMediaUploadError(error.errorMessage); });
    Networking::UploadSpooler::instance->Enqueue(job);
}

void RecordingController::OnMediaUploaded() {
    Log("OnMediaUploaded");
    Recorder().Benchmark("File uploaded");
}

void RecordingController::OnMediaUploadError(const std::string& message) {
    EngineLog::Error("Vantle -> RecordingController: " + message);
}

}  // namespace Vantle::UI
