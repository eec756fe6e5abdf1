/*
 * Records video, sound and the teaser clip, each as a Take that joins a recorder with its inputs.
 * Video and sound first ask for the microphone and begin in its callback; the teaser starts at
 * once and without sound. Stopping ends the inputs immediately, then a finishing routine waits for
 * the file, stores it in media and destroys the Take. The disappearance of the Take is also the
 * signal that callers of the stop methods wait for.
 */
#include <fmt/format.h>

#include "app/permissions_manager.h"
#include "ar/camera_manager.h"
#include "capture/recording_take.h"
#include "engine/scene.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::UI {
namespace {

using Networking::ContentPart;

constexpr int MICROPHONE_CLIP_SECONDS = 10;
constexpr double MICROPHONE_TIMEOUT_SECONDS = 3;

// The main video gets the microphone's format even when it is recorded without sound, while the
// teaser passes an empty one.
Mp4Settings Mp4Of(PixelSize size, int framesPerSecond, AudioFormat audio) {
    return {.size = size,
            .framesPerSecond = framesPerSecond,
            .audio = audio,
            .videoBitRate = 10'000'000,
            .keyFrameInterval = 2,
            .audioBitRate = 64'000};
}

}  // namespace

// The callback gets false when there is no permissions manager, no permission or no sound, and
// true only once the microphone is heard. It may run within this call or much later, after the
// user has answered.
void RecordingManager::StartMicrophone(std::function<void(bool)> callback) {
    Benchmark("Start microphone");
    const auto permissions = App::PermissionsManager::instance;
    if (!permissions) return callback(false);
    permissions->RequestMicrophoneAccess(WhileAlive(*this, [this, callback](bool granted) {
        Benchmark(fmt::format("Start microphone: granted: {}", BoolText(granted)));
        if (granted) {
            StartRoutine(EnableMicrophone(callback));
        } else {
            microphoneEnabled = false;
            callback(false);
        }
    }));
}

Routine RecordingManager::EnableMicrophone(std::function<void(bool)> callback) {
    Benchmark("Enabling microphone");
    // Closes a microphone left from an earlier recording, so that there is only one source at a
    // time.
    StopMicrophone();
    if (!OpenMicrophone()) co_return callback(false);

    microphoneSource_ = object().Add<MicrophoneSource>();
    // An opened microphone may still be silent, so recording waits until something is heard, for
    // three seconds at most.
    const double deadline = scene().realSeconds() + MICROPHONE_TIMEOUT_SECONDS;
    while (!microphoneSource_->heard() && scene().realSeconds() < deadline) co_await NextFrame();
    if (microphoneSource_->heard()) {
        Benchmark("Microphone enabled");
        microphoneEnabled = true;
    } else {
        EngineLog::Warning("Vantle -> Microphone delivers no sound.");
        CloseMicrophone();
    }
    // After a failure this is still false, since StopMicrophone cleared it above.
    callback(microphoneEnabled);
}

// A refused start and an exception are logged differently but mean the same to the caller: no
// microphone.
bool RecordingManager::OpenMicrophone() {
    try {
        if (ports().microphone.Start(MICROPHONE_CLIP_SECONDS)) return true;
        EngineLog::Warning("Vantle -> Microphone clip not available.");
    } catch (const std::exception& failure) {
        EngineLog::Error("Vantle -> Microphone could not be started");
        EngineLog::Error(failure.what());
    }
    return false;
}

// Needs an existing source. It is switched off and dropped before the microphone that feeds it
// ends.
void RecordingManager::CloseMicrophone() {
    microphoneSource_->setEnabled(false);
    microphoneSource_->DestroyComponent();
    microphoneSource_ = nullptr;
    ports().microphone.End();
}

void RecordingManager::StopMicrophone() {
    // The flag is cleared as it is read, so a second call does nothing and CloseMicrophone is not
    // reached without a source.
    if (std::exchange(microphoneEnabled, false)) CloseMicrophone();
}

void RecordingManager::Film(Take& take, PixelSize size, int framesPerSecond, int frameSkip) {
    const auto cameras = CameraManager::instance;
    Handle<Camera> camera;
    if (cameras) camera = cameras->activeCamera;
    // The pace is set by one of two numbers: MP4 passes a frame rate and a skip of 0, GIF passes a
    // rate of 0 and a number of frames to skip.
    take.camera = object().Add<CameraInput>(take.recorder, camera, size,
                                            CameraInput::Pacing{framesPerSecond, frameSkip});
}

void RecordingManager::StartVideoRecording() {
    Benchmark("Start video recording");
    // The old capture is dropped before the microphone is asked for, not when recording begins,
    // which can be a good while later.
    Reset();
    StartMicrophone([this](bool running) { BeginVideo(running); });
}

void RecordingManager::BeginVideo(bool withMicrophone) {
    const AudioFormat audio = ports().microphone.format();
    const PixelSize size(videoWidth, videoHeight);
    Benchmark(fmt::format("Start audio video recording {}x{}@{} {}@{} microphone enabled:{}", size.x, size.y,
                          videoFps, audio.sampleRate, audio.channels, BoolText(withMicrophone)));
    video_ = std::make_unique<Take>(
        ports().recorders.StartMp4(UploadFolder("video", ContentPart::Main), Mp4Of(size, videoFps, audio)));
    Film(*video_, size, videoFps, 0);
    // A video goes on silently without the microphone, whereas BeginAudio cancels in that case.
    if (withMicrophone) video_->Listen(*microphoneSource_);
    OnVideoRecordingStarted.Raise();
}

void RecordingManager::StartAudioRecording() {
    Reset();
    StartMicrophone([this](bool running) { BeginAudio(running); });
}

void RecordingManager::BeginAudio(bool withMicrophone) {
    if (!withMicrophone) {
        Benchmark("Vantle -> Audio recording disabled; microphone permission required");
        OnAudioRecordingCanceled.Raise();
        return;
    }
    const AudioFormat format = ports().microphone.format();
    Benchmark(fmt::format("Vantle -> Start audio recording {}@{}", format.sampleRate, format.channels));
    audio_ =
        std::make_unique<Take>(ports().recorders.StartWav(UploadFolder("audio", ContentPart::Main), format));
    audio_->Listen(*microphoneSource_);
    OnAudioRecordingStarted.Raise();
}

void RecordingManager::StartTeaserVideoRecording() {
    const PixelSize size(teaserVideoWidth, teaserVideoHeight);
    Benchmark(fmt::format("Start teaser video recording {}x{}@{}", size.x, size.y, teaserVideoFps));
    // Only one clip can exist. One that is still running or being finished is dropped without a
    // file.
    DiscardTeaser();
    Recorders& recorders = ports().recorders;
    const std::string folder = UploadFolder(teaserAnimatedGif ? "image" : "video", ContentPart::TeaserVideo);
    if (teaserAnimatedGif) {
        teaser_ = std::make_unique<Take>(recorders.StartGif(folder, {size, gifFrameDuration}));
        Film(*teaser_, size, 0, gifFrameSkip());
    } else {
        teaser_ = std::make_unique<Take>(recorders.StartMp4(folder, Mp4Of(size, teaserVideoFps, {})));
        Film(*teaser_, size, teaserVideoFps, 0);
    }
    Benchmark("Teaser video recording started");
}

void RecordingManager::DiscardTeaser() {
    if (!teaser_) return;
    // Stopped before the Take is destroyed, or FinishTeaser would go on with a clip that is gone
    // and store its file in media.
    teaser_->finishing.Stop();
    teaser_->EndInputs();
    teaser_.reset();
}

Wait RecordingManager::StopVideoRecording() {
    return Stop(video_.get(), &RecordingManager::FinishVideo);
}

Wait RecordingManager::StopAudioRecording() {
    return Stop(audio_.get(), &RecordingManager::FinishAudio);
}

Wait RecordingManager::StopTeaserVideoRecording() {
    return Stop(teaser_.get(), &RecordingManager::FinishTeaser);
}

// Common to the three stop methods. Without a Take the wait is over at once. When the Take is
// being finished already, nothing is started twice and the caller just waits along with the first
// one.
Wait RecordingManager::Stop(Handle<Take> take, Routine (RecordingManager::*finish)()) {
    if (take && !take->finishing.running()) {
        take->EndInputs();
        take->finishing = StartRoutine((this->*finish)());
    }
    // The handle turns empty when the finishing routine destroys the Take, so whoever waits goes
    // on only after the file's path is in media.
    return WaitUntil([take] { return !take; });
}

Task<std::optional<std::string>> RecordingManager::FinishFile(Handle<Take> take, std::string kind,
                                                              std::string failureText) {
    Pending<MediaRecorder::Result> finished;
    // The recorder answers later with a path or an error. A failure is logged and returned as an
    // empty path, not thrown.
    take->recorder->Finish(finished.Resolver());
    co_await finished.Arrival();
    const auto& [path, error] = finished.value();
    if (path) {
        Benchmark(fmt::format("Saved {} {} to {}", kind, *GetFileNameFromPath(path), *path));
    } else {
        EngineLog::Error("Vantle -> RecordingManager." + failureText);
        EngineLog::Error(error);
    }
    co_return path;
}

// After a failed save the path and name are empty, and the upload then skips that part. The
// microphone is closed only now, when the recorder is done.
void RecordingManager::KeepRecording(const std::optional<std::string>& path) {
    media.path = path;
    media.fileName = GetFileNameFromPath(path);
    media.captured = media.ready = true;
    StopMicrophone();
}

Routine RecordingManager::FinishVideo() {
    auto file = FinishFile(*video_, "video", "StopVideoRecording: Video could not be saved");
    KeepRecording(co_await file);
    // The Take goes before the event, so that listeners find the result in media and this
    // recording over.
    video_.reset();
    OnVideoRecordingStopped.Raise();
}

Routine RecordingManager::FinishAudio() {
    auto file = FinishFile(*audio_, "audio", "StopAudioRecording: Audio could not be saved");
    KeepRecording(co_await file);
    audio_.reset();
    OnAudioRecordingStopped.Raise();
}

// Raises no event of its own: the controller awaits StopTeaserVideoRecording instead. The path and
// name are stored before the Take is destroyed, because that ends the wait.
Routine RecordingManager::FinishTeaser() {
    auto file = FinishFile(*teaser_, "teaser video", "StopMiniVideoRecording: Video could not be saved");
    media.teaserVideoPath = co_await file;
    media.teaserVideoFileName = GetFileNameFromPath(media.teaserVideoPath);
    teaser_.reset();
}

}  // namespace Vantle::UI
