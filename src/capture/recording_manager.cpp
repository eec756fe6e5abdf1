/*
 * Holds what the recorder's kinds of capture have in common: start and quit, the reset, the single
 * pipeline and the album and share functions. Processing runs as one pipeline at a time, which
 * RunPipeline replaces and Reset stops. A pipeline ends either in FinishMediaProcessing or, when a
 * step throws, in OnMediaFailed. The result is kept in media, which Reset empties before it raises
 * OnReset.
 */
#include "capture/recording_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "capture/recording_take.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/gallery.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/share_sheet.h"
#include "platform/text.h"
#include "platform/video_player.h"

namespace Vantle::UI {
namespace {

// H.264 takes even sizes only.
int EvenHeightFor(int width, PixelSize screen) {
    // A width of 480 on a 1170x2532 screen gives 1038.77, rounded to 1039 and lowered to 1038. A
    // screen that reports no width counts as 1, which avoids a division by zero.
    const double aspect = static_cast<double>(screen.y) / std::max(screen.x, 1);
    const int height = static_cast<int>(std::nearbyint(aspect * width));
    return height - height % 2;
}

}  // namespace

// Defined here and not in the header, because the unique_ptr members need the full Take type to
// destroy it.
RecordingManager::RecordingManager() = default;
RecordingManager::~RecordingManager() = default;

void RecordingManager::WhenWoken() {
    instance = this;
    videoHeight = EvenHeightFor(videoWidth, ports().screen.size());
    teaserVideoHeight = EvenHeightFor(teaserVideoWidth, ports().screen.size());
    filePathPrefix = ports().device.info().isIPhone() ? "file://" : "";
}

void RecordingManager::WhenStarted() {
    if (const auto app = App::ApplicationManager::instance) {
        app->OnAppPause.Add(*this, &RecordingManager::OnAppPause);
    }
    // The player's three events all answer the one request that is pending. An empty answer means
    // success, a text is the error.
    videoPlayer().OnPrepared.Add(*this, [this] { playerAnswer_.Resolve(); });
    videoPlayer().OnFrameReady.Add(*this, [this](std::int64_t) { playerAnswer_.Resolve(); });
    videoPlayer().OnError.Add(*this, [this](const std::string& error) { playerAnswer_.Resolve(error); });
}

// Only the start of a pause matters. The recordings stop at once, and nobody waits here for their
// files.
void RecordingManager::OnAppPause(bool paused) {
    if (!paused) return;
    StopVideoRecording();
    StopTeaserVideoRecording();
}

void RecordingManager::WhenQuitting() {
    StartRoutine(FinishBeforeQuitting(scene().HoldQuit()));
}

// The hold is a parameter so that it lives as long as the routine does. Quitting is thus put off
// until both files are written and the reset is done.
Routine RecordingManager::FinishBeforeQuitting([[maybe_unused]] std::shared_ptr<void> quitHold) {
    co_await StopVideoRecording();
    co_await StopTeaserVideoRecording();
    if (cleanupOnQuit) Reset();
}

VideoPlayer& RecordingManager::videoPlayer() const {
    return ports().videoPlayer;
}

int RecordingManager::gifFrameSkip() const {
    return ports().device.info().isIPhone() ? 4 : 2;
}

// The pipeline stops first, so that none of its steps writes into the emptied media. OnReset comes
// last, so listeners find the recorder cleared.
void RecordingManager::Reset() {
    Benchmark("Reset");
    pipeline_.Stop();
    DiscardTeaser();
    videoPlayer().Stop();
    imageBytes = std::string();
    media = {};
    OnReset.Raise();
}

void RecordingManager::Benchmark(std::string_view caption) {
    if (!runBenchmark) return;
    const double now = scene().realSeconds();
    // The time since the previous line. The first line has none before it and shows zero.
    const auto seconds = static_cast<float>(now - time_.value_or(now));
    time_ = now;
    EngineLog::Info(fmt::format("Vantle -> Benchmark {} {}", caption, NumberText(seconds)));
}

std::optional<std::string> RecordingManager::GetFileNameFromPath(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    // "/data/image.png" gives "image.png", and a path without a slash is returned whole.
    return Split(*path, '/').back();
}

void RecordingManager::RunPipeline(Routine steps) {
    // The newest work wins: what was still running for the capture is dropped without a failure
    // event.
    pipeline_.Stop();
    const RoutineHandle started = StartRoutine(ReportFailureOf(std::move(steps)));
    // One that is over already may have led to the next.
    if (started.running()) pipeline_ = started;
}

// Turns an exception from any step into a log line and OnMediaFailed, so the steps need no error
// handling of their own. A stopped pipeline raises neither event.
Routine RecordingManager::ReportFailureOf(Routine steps) {
    try {
        co_await steps;
        co_return;
    } catch (const std::exception& failure) {
        EngineLog::Error(std::string("Vantle -> RecordingManager: ") + failure.what());
    }
    imageBytes = std::string();
    OnMediaFailed.Raise();
}

void RecordingManager::FinishMediaProcessing() {
    Benchmark("FinishMediaProcessing");
    imageBytes = std::string();
    // Set before the event, so that listeners already see the media as ready.
    media.ready = true;
    OnMediaProcessingFinished.Raise();
}

std::string RecordingManager::UploadFolder(const std::string& contentType,
                                           Networking::ContentPart part) const {
    return Networking::UploadJob::FolderFor(ports(), contentType, part);
}

Routine RecordingManager::SaveToAlbum(std::string path) {
    const DeviceInfo& device = ports().device.info();
    const auto settings = App::SettingsManager::instance;
    if (device.isEditor() || !settings) co_return;
    // Only an explicit yes saves to the album. Null, meaning not answered yet, counts as no.
    if (settings->settings.state.savePhotosToAlbum != NullableBool::True) co_return;

    Benchmark("Saving to album");
    std::optional<std::string> album;
    if (!device.isAndroid()) album = "Vantle";
    Pending<bool> saved;
    ports().gallery.SaveToAlbum(album, path, saved.Resolver());
    // Waits until the gallery is done with the file, since the caller's next steps can delete it.
    // A failed save is only a warning and does not end the pipeline.
    co_await saved.Arrival();
    if (saved.value()) {
        Benchmark("Saved to album");
    } else {
        EngineLog::Warning("Vantle -> RecordingManager.SaveToAlbum: " + path + " could not be saved");
    }
}

void RecordingManager::ShareMedia(const std::string& path) {
    if (ports().device.info().isEditor()) return;
    ports().shareSheet.ShareFile(filePathPrefix + path, [](bool shared) {
        EngineLog::Info(fmt::format("Successfully shared items: {}", BoolText(shared)));
    });
}

void RecordingManager::ShareVideo() {
    if (media.path) ShareMedia(*media.path);
}

}  // namespace Vantle::UI
