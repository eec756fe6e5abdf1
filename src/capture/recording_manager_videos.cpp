/*
 * Takes a video from the player's first frames to a finished preview, through three entry points
 * that each hand one routine to RunPipeline. Preparing for playback loads media.path into the
 * player, waits for it and for the frames it shows, and keeps the player's texture in
 * media.texture before listeners are told. Processing then encodes the picture to PNG, makes the
 * scaled image and the preview URI, and calls FinishMediaProcessing last. A gallery video first
 * has its media redirected to a copy.
 */
#include <fmt/format.h>

#include "capture/recording_manager.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/ports.h"
#include "platform/video_player.h"

namespace Vantle::UI {

void RecordingManager::PrepareVideoForPlayback() {
    RunPipeline(ExtractPreviewFrame());
}

Routine RecordingManager::ExtractPreviewFrame() {
    Benchmark("Prepare Video Player for " + media.path.value());
    videoPlayer().Prepare(*media.path);
    co_await AwaitVideoPlayer();
    Benchmark("Video Player prepared");

    Benchmark("Extracting preview texture");
    co_await ShowVideoFrame(0);
    // Integer division gives 0 for a video of no or one frame, so frame 0 is not asked for twice;
    // 300 frames give frame 150. On Android the picture stays that of frame 0.
    const std::int64_t middle = videoPlayer().frameCount() / 2;
    if (middle >= 1 && !ports().device.info().isAndroid()) co_await ShowVideoFrame(middle);
    media.texture = videoPlayer().texture();
    Benchmark(fmt::format("Preview texture extracted from video ({}x{}", picture().width, picture().height));
    // Rewound first, because a listener may start it playing.
    videoPlayer().ShowFrame(0);
    OnVideoPrepared.Raise();
}

Routine RecordingManager::ShowVideoFrame(std::int64_t index) {
    videoPlayer().ShowFrame(index);
    co_await AwaitVideoPlayer();
    Benchmark(fmt::format("Frame {} ready", index));
}

Routine RecordingManager::AwaitVideoPlayer() {
    // Drops the previous answer, so that the wait ends only with one that arrives after the
    // request just made.
    playerAnswer_ = {};
    co_await playerAnswer_.Arrival();
    // The answer is an optional error text: empty means success, and a text ends the calling
    // routine with an exception.
    if (const auto& error = playerAnswer_.value()) throw std::runtime_error(*error);
}

Routine RecordingManager::PrepareVideoPreview() {
    Benchmark(fmt::format("Encoding video preview to PNG ({}x{}", picture().width, picture().height));
    imageBytes = ports().imageCodec.EncodePng(picture());
    Benchmark(fmt::format("Video preview encoded to PNG ({} bytes)", imageBytes.size()));
    co_await SaveScaledImage(maxVideoPreviewWidth);
    co_await GeneratePreviewUri();
}

void RecordingManager::ProcessVideo() {
    RunPipeline(VideoSteps());
}

Routine RecordingManager::VideoSteps() {
    co_await PrepareVideoPreview();
    // The album gets its copy first: the file is deleted once it is uploaded.
    co_await SaveToAlbum(media.path.value());
    FinishMediaProcessing();
}

void RecordingManager::ProcessGalleryVideo() {
    RunPipeline(GalleryVideoSteps());
}

Routine RecordingManager::GalleryVideoSteps() {
    // The upload deletes what it has sent, so it gets a copy and never the user's own file.
    const std::string name = "video." + NewGuid() + ".mp4";
    // The new GUID in the name keeps two picks of the same video from sharing one file in the
    // upload folder.
    const std::string copy = UploadFolder("video", Networking::ContentPart::Main) + "/" + name;
    ports().files.Copy(media.path.value(), copy);
    // Name and path change together and only after the copy is made, so the steps below work on
    // the copy.
    media.fileName = name;
    media.path = copy;

    co_await PrepareVideoPreview();
    Benchmark("Calling FinishMediaProcessing");
    FinishMediaProcessing();
}

}  // namespace Vantle::UI
