/*
 * Takes a capture from the click on a control to the point where its media is ready for a preview
 * or a spot. RecordingManager does the recording and answers through the events subscribed to in
 * WhenStarted. Those handlers and the click methods move recordingStatus from Idle through
 * Starting, Recording and Stopping back to Idle, while photos and gallery picks leave it at Idle.
 * Finished media is held, then shown to the user in media capture mode, or otherwise taken on to
 * CreateSpot. Audio and video share one timer, which presses the stop button when the limit is
 * reached.
 */
#include "capture/recording_controller.h"

#include <fmt/format.h>

#include "capture/combined_record_button.h"
#include "capture/recording_manager.h"
#include "engine/scene.h"
#include "platform/text.h"
#include "platform/video_player.h"
#include "ui/user_interface_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

constexpr float ANIMATED_SWITCH_SECONDS = 0.25f;

// Dereferences without a check, so the manager must exist before WhenStarted and for as long as
// captures are handled.
RecordingManager& Recorder() {
    return *RecordingManager::instance;
}

}  // namespace

void RecordingController::WhenWoken() {
    instance = this;
    animator = object().component<Animator>();
}

void RecordingController::WhenStarted() {
    recordingStatus = RecordingStatus::Idle;
    RecordingManager& recorder = Recorder();
    recorder.OnMediaPreviewAvailable.Add(*this, &RecordingController::OnMediaPreviewAvailable);
    recorder.OnMediaProcessingFinished.Add(*this, &RecordingController::OnMediaProcesssingFinished);
    recorder.OnAudioRecordingStarted.Add(*this, &RecordingController::OnAudioRecordingStarted);
    recorder.OnAudioRecordingCanceled.Add(*this, &RecordingController::OnAudioRecordingCanceled);
    recorder.OnAudioRecordingStopped.Add(*this, &RecordingController::OnAudioRecordingStopped);
    recorder.OnAudioPrepared.Add(*this, &RecordingController::OnAudioPrepared);
    recorder.OnVideoRecordingStarted.Add(*this, &RecordingController::OnVideoRecordingStarted);
    recorder.OnVideoRecordingStopped.Add(*this, &RecordingController::OnVideoRecordingStopped);
    recorder.OnVideoPrepared.Add(*this, &RecordingController::OnVideoPrepared);
    recorder.OnGalleryPick.Add(*this, &RecordingController::OnGalleryPick);
    recorder.OnPhotoShot.Add(*this, &RecordingController::OnPhotoShot);
    recorder.OnMediaFailed.Add(*this, &RecordingController::FailCapture);
    recorder.OnReset.Add(*this, &RecordingController::OnMediaReset);
    recorder.videoPlayer().OnFrameReady.Add(*this, [this](std::int64_t) { OnVideoFrameReady(); });
    if (VantleWebView* webView = VantleWebView::instance.get()) {
        // A page may be open already, and its OnShow would then have been missed.
        pageShown_ = webView->open;
        webView->OnShow.Add(*this, [this](const std::string&) { pageShown_ = true; });
        webView->OnHide.Add(*this, &RecordingController::OnPageHide);
    }
    // Brings the buttons in line with the initial mode. No animation is triggered, since the mode
    // does not change.
    SetRecordingMode(recordingMode, false);
}

// Without a user interface manager this is false, so captures go to a spot.
bool RecordingController::inMediaCaptureMode() const {
    return UserInterfaceManager::instance && UserInterfaceManager::instance->inMediaCaptureMode;
}

MediaContainer& RecordingController::media() const {
    return Recorder().media;
}

bool RecordingController::IsRecording(RecordingMode mode) const {
    return recordingStatus == RecordingStatus::Recording && captureMode_ == mode;
}

bool RecordingController::captureUnderWay() const {
    return recordingStatus != RecordingStatus::Idle || captureHeld_ || Recorder().processing();
}

// recordingMode changes at once, while an animated switch of the buttons follows 0.25 seconds
// later. A mode that is not allowed returns early and leaves even a pending switch untouched.
void RecordingController::SetRecordingMode(RecordingMode mode, bool animate) {
    Log("SetRecordingMode", fmt::format("mode={} animate={}", NameOf(mode), BoolText(animate)));
    if (mode == RecordingMode::Audio && !audioAllowed) return;
    if (mode == RecordingMode::Video && !videoAllowed) return;
    if (mode != recordingMode && animator) {
        animator->SetTrigger(fmt::format("{}{}", NameOf(mode), animate ? "Swipe" : ""));
    }
    // A slower switch from before must not land after this one.
    buttonSwitch_.Stop();
    buttonSwitch_ = StartRoutine(SwitchButtons(mode, animate ? ANIMATED_SWITCH_SECONDS : 0));
    recordingMode = mode;
}

Routine RecordingController::SwitchButtons(RecordingMode mode, float delay) {
    Log("SetRecordingMode", fmt::format("mode={} delay={}", NameOf(mode), NumberText(delay)));
    co_await WaitSeconds(delay);
    audioRecordButton->object().setActive(mode == RecordingMode::Audio);
    photoRecordButton->object().setActive(mode == RecordingMode::Photo);
    videoRecordButton->object().setActive(mode == RecordingMode::Video);
    galleryButton->object().setActive(mode == RecordingMode::Photo);
    ShowSelectors();
}

// With no exclusive mode, value_or gives back the mode asked about, so each one is offered. With
// Photo exclusive, asking about Video compares Photo with Video and hides that selector.
void RecordingController::ShowSelectors() {
    const auto offered = [this](RecordingMode mode) { return exclusiveMode_.value_or(mode) == mode; };
    audioSelector->object().setActive(audioAllowed && offered(RecordingMode::Audio));
    photoSelector->object().setActive(offered(RecordingMode::Photo));
    videoSelector->object().setActive(videoAllowed && offered(RecordingMode::Video));
}

// The modes run Audio, Photo, Video and do not wrap around. If video is not allowed,
// SetRecordingMode refuses and the mode stays at Photo.
void RecordingController::SetNextRecordingMode() {
    if (recordingStatus != RecordingStatus::Idle || recordingMode == RecordingMode::Video) return;
    SetRecordingMode(recordingMode == RecordingMode::Audio ? RecordingMode::Photo : RecordingMode::Video,
                     true);
}

void RecordingController::SetPreviousRecordingMode() {
    if (recordingStatus != RecordingStatus::Idle || recordingMode == RecordingMode::Audio) return;
    SetRecordingMode(recordingMode == RecordingMode::Video ? RecordingMode::Photo : RecordingMode::Audio,
                     true);
}

// Clears what the previous capture left behind. If mediaInUse_ stayed set, OnUseMediaButtonClick
// would ignore the user's acceptance of the new item.
void RecordingController::BeginCapture(RecordingMode mode, RecordingSource source) {
    EndWaits();
    HideFullscreenMediaPreview();
    mediaInUse_ = false;
    captureMode_ = mode;
    // captureSource_ belongs to this capture alone, whereas OnGalleryButtonClick changes
    // recordingSource before anything has been picked.
    captureSource_ = recordingSource = source;
}

void RecordingController::PrepareShell() {
    shellPrepared_ = true;
    UserInterfaceManager::instance->PrepareRecording();
}

// May be called more than once per capture, as when audio is stopped by a click and then reported
// as stopped. The exchange lets only the first call through to the manager.
void RecordingController::RestoreShell() {
    if (std::exchange(shellPrepared_, false)) UserInterfaceManager::instance->StopRecording();
}

void RecordingController::OnPhotoButtonClick() {
    // A photo would take the running recording's place in the recorder.
    if (recordingStatus != RecordingStatus::Idle) return;
    BeginCapture(RecordingMode::Photo, RecordingSource::Camera);
    PrepareShell();
    Recorder().TakePhoto();
    HoldCapture();
}

void RecordingController::OnPhotoShot() {
    RestoreShell();
    // The preview waits for the user to accept or reject the photo. Outside media capture mode it
    // goes straight on to the album question.
    if (inMediaCaptureMode()) return ShowFullscreenPhotoPreview();
    Continue(AfterAlbumQuestion(&RecordingController::CreateSpot));
}

void RecordingController::OnGalleryButtonClick() {
    constexpr const char* ACCEPTED[] = {"audio/*", "image/*", "video/*"};
    recordingSource = RecordingSource::Gallery;
    // The mode's numeric value is the index, so the order of the list has to match that of
    // RecordingMode.
    PickGallery(ACCEPTED[static_cast<int>(recordingMode)]);
}

void RecordingController::PickGallery(const std::string& accept) {
    galleryMode_ = accept == "video/*" ? RecordingMode::Video : RecordingMode::Photo;
    Recorder().PickGallery(accept);
}

void RecordingController::OnGalleryPick() {
    // An empty pick, or one that arrives during a recording, is dropped before it can disturb the
    // current capture.
    if (!media().fileName || recordingStatus != RecordingStatus::Idle) return;
    BeginCapture(galleryMode_, RecordingSource::Gallery);
    HoldCapture();
    if (captureMode_ == RecordingMode::Video) {
        // A video goes on in OnVideoPrepared once it can be played. Other picks continue right
        // away.
        Recorder().PrepareVideoForPlayback();
    } else if (inMediaCaptureMode()) {
        ProcessMedia();
    } else {
        CreateSpot();
    }
}

// Acts as a toggle, for the user and for RunTimer alike. Clicks during Starting or Stopping match
// neither branch and are ignored. The status changes before the recorder is called, so an event
// raised during that call is not overwritten.
void RecordingController::OnAudioRecordButtonClick() {
    if (IsRecording(RecordingMode::Audio)) {
        recordingStatus = RecordingStatus::Stopping;
        RestoreShell();
        timer_.Stop();
        Recorder().StopAudioRecording();
    } else if (recordingStatus == RecordingStatus::Idle) {
        recordingStatus = RecordingStatus::Starting;
        BeginCapture(RecordingMode::Audio, RecordingSource::Microphone);
        Recorder().StartAudioRecording();
    }
}

void RecordingController::OnAudioRecordingStarted() {
    recordingStatus = RecordingStatus::Recording;
    audioRecordButton->UpdateState(recordingStatus);
    BeginTimedRecording(&RecordingController::OnAudioRecordButtonClick, {audioTimer},
                        Recorder().maxAudioDuration);
}

void RecordingController::OnAudioRecordingCanceled() {
    ResetAudioInterface();
    hintAnimator->SetTrigger("Show");
}

void RecordingController::OnAudioRecordingStopped() {
    ResetAudioInterface();
    // Having no file name means that the recorder produced nothing to go on with.
    if (!media().fileName) return FailCapture();
    HoldCapture();
    // Goes through the recorder's event instead of calling OnAudioPrepared directly, so other
    // subscribers are told as well.
    Recorder().OnAudioPrepared.Raise();
}

void RecordingController::ResetAudioInterface() {
    timer_.Stop();
    RestoreShell();
    recordingStatus = RecordingStatus::Idle;
    audioRecordButton->UpdateState(recordingStatus);
    audioTimer->setFillAmount(0);
}

void RecordingController::OnAudioPrepared() {
    // Audio has no preview, so in media capture mode it counts as accepted at once.
    if (inMediaCaptureMode()) return OnUseMediaButtonClick();
    Continue(AfterAlbumQuestion(&RecordingController::CreateSpot));
}

// The same toggle as for audio, but the shell is prepared before the recorder starts, and it is
// restored only in OnVideoRecordingStopped.
void RecordingController::OnVideoRecordButtonClick() {
    if (IsRecording(RecordingMode::Video)) {
        recordingStatus = RecordingStatus::Stopping;
        timer_.Stop();
        Recorder().StopVideoRecording();
    } else if (recordingStatus == RecordingStatus::Idle) {
        PrepareShell();
        recordingStatus = RecordingStatus::Starting;
        BeginCapture(RecordingMode::Video, RecordingSource::Camera);
        Recorder().StartVideoRecording();
    }
}

void RecordingController::OnVideoRecordingStarted() {
    recordingStatus = RecordingStatus::Recording;
    ShowVideoStatus();
    BeginTimedRecording(&RecordingController::OnVideoRecordButtonClick,
                        {videoTimer, CombinedRecordButton::instance->videoTimer},
                        Recorder().maxVideoDuration);
}

void RecordingController::OnVideoRecordingStopped() {
    // The recorder may have ended it by itself, without the button's stop.
    recordingStatus = RecordingStatus::Stopping;
    // Must not run on: once the status is Idle again, the timer's call to the toggle would start a
    // new recording instead of ending one.
    timer_.Stop();
    ShowVideoStatus();
    RestoreShell();
    videoTimer->setFillAmount(0);
    CombinedRecordButton::instance->videoTimer->setFillAmount(0);
    if (!media().fileName) return FailCapture();
    HoldCapture();
    Recorder().PrepareVideoForPlayback();
}

void RecordingController::ShowVideoStatus() {
    videoRecordButton->UpdateState(recordingStatus);
    CombinedRecordButton::instance->UpdateState(recordingStatus);
}

void RecordingController::OnVideoPrepared() {
    // After a recording the status stays at Stopping until this point, which keeps a new one from
    // starting while the video is being prepared.
    recordingStatus = RecordingStatus::Idle;
    if (inMediaCaptureMode()) return ShowFullscreenVideoPreview();
    Continue(AfterAlbumQuestion(&RecordingController::CreateSpot));
}

void RecordingController::BeginTimedRecording(Action stop, std::vector<Handle<ImageWidget>> rings,
                                              int maxSeconds) {
    // Audio gets here without PrepareShell, and RestoreShell does nothing unless this is set.
    shellPrepared_ = true;
    UserInterfaceManager::instance->StartRecording(maxSeconds);
    timer_ = StartRoutine(RunTimer(stop, std::move(rings), maxSeconds));
}

// The rings are taken by value because the routine outlives the call that starts it. Its last act
// is the stop click, which in turn stops this timer.
Routine RecordingController::RunTimer(Action stop, std::vector<Handle<ImageWidget>> rings, int maxSeconds) {
    const auto fill = [&rings](double share) {
        for (const auto& ring : rings) {
            // A ring may be missing, and the others are still filled.
            if (ring) ring->setFillAmount(static_cast<float>(share));
        }
    };
    startTime = scene().appSeconds();
    fill(0);
    for (double share = 0; share < 1; fill(share)) {
        co_await EndOfFrame();
        // With a limit of 15 seconds, 6 seconds in gives a share of 0.4. Overshoot is capped at 1,
        // so the rings end exactly full. A limit of zero or less ends the recording after one
        // frame.
        share = maxSeconds > 0 ? std::min(1.0, (scene().appSeconds() - startTime) / maxSeconds) : 1;
    }
    (this->*stop)();
}

}  // namespace Vantle::UI
