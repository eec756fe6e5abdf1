#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "capture/media_container.h"
#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Platform {
class VideoPlayer;
}  // namespace Vantle::inline Platform

namespace Vantle::UI {

class MicrophoneSource;

// Takes photos, records video and sound, and turns the one current capture into the files to upload.
class RecordingManager : public Component {
public:
    static inline Handle<RecordingManager> instance;

    // The shorter side of a photo's scaled copy, and of a video's preview image.
    static constexpr int maxImageWidth = 768;
    static constexpr int maxVideoPreviewWidth = 150;
    static constexpr int videoWidth = 480;
    static constexpr std::string_view imageFilename = "image";
    static constexpr std::string_view scaledImageSuffix = ".scaled";

    RecordingManager();
    ~RecordingManager() override;

    // Drops the current capture, with whatever is still being done for it. Its files stay.
    void Reset();
    // Work on the current capture is running: a gallery pick on its way, or a pipeline.
    bool processing() const { return pipeline_.running(); }
    void Benchmark(std::string_view caption);
    static std::optional<std::string> GetFileNameFromPath(const std::optional<std::string>& path);
    VideoPlayer& videoPlayer() const;
    int gifFrameSkip() const;

    void TakePhoto();
    // Opens the gallery for "image/*" or "video/*", and for nothing else.
    void PickGallery(const std::string& accept);

    void StartVideoRecording();
    void StartAudioRecording();
    void StartTeaserVideoRecording();
    // These stop at once. Await the result to go on when the file is written.
    Wait StopVideoRecording();
    Wait StopAudioRecording();
    Wait StopTeaserVideoRecording();
    // Ends the clip and leaves no file.
    void DiscardTeaser();
    // The teaser clip counts as a video.
    bool isRecordingVideo() const { return video_ || teaser_; }
    bool isRecordingAudio() const { return audio_ != nullptr; }

    void StartMicrophone(std::function<void(bool running)> callback);
    void StopMicrophone();

    void PrepareVideoForPlayback();
    void ProcessPhoto();
    void ProcessGalleryImage();
    void ProcessVideo();
    void ProcessGalleryVideo();

    // The steps of those four. They throw when they fail.
    Routine SaveImage();
    Routine SaveScaledImage(int maxWidth);
    void ScaleImage(int width, int height, int maxWidth);
    Routine GeneratePreviewUri();
    Routine SaveToAlbum(std::string path);
    void FinishMediaProcessing();

    void ShareMedia(const std::string& path);
    void ShareVideo();

    MediaContainer media;
    int maxAudioDuration = 20;  // seconds
    int maxVideoDuration = 10;  // seconds
    int videoFps = 15;
    bool enableTeaserVideo = false;
    bool teaserAnimatedGif = false;
    float teaserVideoDuration = 1.5f;  // seconds
    int teaserVideoFps = 5;
    int teaserVideoWidth = 150;
    float gifFrameDuration = 0.15f;  // seconds
    bool requestAlbumPermission = false;
    bool cleanupOnQuit = true;
    bool runBenchmark = false;
    bool microphoneEnabled = false;
    int videoHeight = 0, teaserVideoHeight = 0;
    std::string imageBytes;  // the PNG that is being processed
    std::string filePathPrefix;

    Event<> OnPhotoShot, OnGalleryPick;
    Event<> OnMediaPreviewAvailable, OnMediaProcessingFinished;
    Event<> OnAudioRecordingStarted, OnAudioRecordingCanceled, OnAudioRecordingStopped, OnAudioPrepared;
    Event<> OnVideoRecordingStarted, OnVideoRecordingStopped, OnVideoPrepared;
    // A step failed, and none of the events above follows for this capture.
    Event<> OnMediaFailed;
    // The capture was dropped: nobody should wait for it any longer.
    Event<> OnReset;

private:
    // A recorder with the inputs that feed it.
    struct Take;

    void WhenWoken() override;
    void WhenStarted() override;
    void WhenQuitting() override;
    void OnAppPause(bool paused);
    Routine FinishBeforeQuitting(std::shared_ptr<void> quitHold);

    // Runs the one piece of work on the current capture, and reports its failure.
    void RunPipeline(Routine steps);
    Routine ReportFailureOf(Routine steps);
    const Bitmap& picture() const;
    // Where the upload looks for a file of that kind.
    std::string UploadFolder(const std::string& contentType, Networking::ContentPart part) const;

    Routine ShootPhoto();
    void OnGalleryItemPicked(std::optional<std::string> path);
    Routine AnnounceGalleryPick();
    Routine PhotoSteps();
    Routine GalleryImageSteps();

    Routine ExtractPreviewFrame();
    Routine ShowVideoFrame(std::int64_t index);
    Routine AwaitVideoPlayer();
    Routine PrepareVideoPreview();
    Routine VideoSteps();
    Routine GalleryVideoSteps();

    Routine EnableMicrophone(std::function<void(bool)> callback);
    bool OpenMicrophone();
    void CloseMicrophone();
    void Film(Take& take, PixelSize size, int framesPerSecond, int frameSkip);
    void BeginVideo(bool withMicrophone);
    void BeginAudio(bool withMicrophone);
    Wait Stop(Handle<Take> take, Routine (RecordingManager::*finish)());
    Task<std::optional<std::string>> FinishFile(Handle<Take> take, std::string kind, std::string failureText);
    void KeepRecording(const std::optional<std::string>& path);
    Routine FinishVideo();
    Routine FinishAudio();
    Routine FinishTeaser();

    std::unique_ptr<Take> video_, audio_, teaser_;
    Handle<MicrophoneSource> microphoneSource_;
    RoutineHandle pipeline_;
    // The video player's answer to the latest request: an error text, or none for success.
    Pending<std::optional<std::string>> playerAnswer_;
    std::optional<double> time_;  // real seconds at the latest benchmark line
};

}  // namespace Vantle::UI
