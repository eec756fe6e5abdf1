#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/media_container.h"
#include "capture/recording_types.h"
#include "engine/animator.h"
#include "engine/widgets.h"
#include "util/logging.h"

namespace Vantle {
class Spot;
}

namespace Vantle::UI {

class RecordButton;

// Turns the capture controls into captures, and takes each capture to its spot or page and into the upload.
class RecordingController : public Component, public Util::ILoggable {
public:
    static inline Handle<RecordingController> instance;

    bool inMediaCaptureMode() const;
    MediaContainer& media() const;
    // What the current capture was made as. `recordingMode` may have moved on since.
    RecordingMode captureMode() const { return captureMode_; }
    bool IsRecording(RecordingMode mode) const;
    // From the start of a recording until its media is queued for upload or given up, or until the editor
    // or page that got its preview has closed without answering. A reset of the recorder meanwhile would
    // throw the capture away.
    bool captureUnderWay() const;

    void SetRecordingMode(RecordingMode mode, bool animate);
    void SetNextRecordingMode();
    void SetPreviousRecordingMode();

    void OnAudioRecordButtonClick();
    void OnPhotoButtonClick();
    void OnVideoRecordButtonClick();
    void OnGalleryButtonClick();
    void PickGallery(const std::string& accept);
    void CheckAlbumSavePreference(std::function<void()> proceed);

    void EnableMediaCaptureMode(RecordingMode mode, bool exclusive);
    void DisableMediaCaptureMode();
    void ShowFullscreenPhotoPreview();
    void ShowFullscreenVideoPreview();
    void SetPreviewImageAspectRatio(int width, int height);
    void HideFullscreenMediaPreview();
    void OnUseMediaButtonClick();
    void OnRetakePhotoButtonClick();
    void OnCancelButtonClick();
    void OnPlayButtonClick();
    void OnShareButtonClick();
    void OnPlaceButtonClick() {}

    void CreateSpot();
    void ProcessMedia();
    void OnMediaPreviewAvailable();
    void OnMediaProcesssingFinished();
    void UploadMedia(bool retry);
    // Does nothing when the capture has no clip.
    void UploadTeaserVideo();
    void SendStartMediaProcessingMessage();

    void OnContentEditorReady(const std::string& spotId);
    void OnUploadEntityReferenceReceived(Networking::EntityReferenceType type, const std::string& entityId,
                                         const std::string& contentId);
    void RetryUpload();

    RecordingMode recordingMode = RecordingMode::Photo;
    bool audioAllowed = true, videoAllowed = true;
    Handle<RecordButton> audioRecordButton, photoRecordButton, videoRecordButton;
    Handle<ButtonWidget> galleryButton;
    Handle<ImageWidget> audioTimer, videoTimer;
    Handle<TextWidget> audioSelector, photoSelector, videoSelector;
    Handle<SceneObject> cancelMediaCaptureButton;
    Handle<Animator> hintAnimator;
    Handle<SceneObject> fullscreeenPreview;
    Handle<ImageWidget> fullscreenPreviewImage;
    float fullscreenPreviewCanvasWidth = 800;
    Handle<SceneObject> processingScreen;
    RecordingStatus recordingStatus = RecordingStatus::Idle;
    RecordingSource recordingSource = RecordingSource::Camera;
    Handle<Animator> animator;
    std::string spotType = "seq:hunt:treasure:stop";
    // The record button may be used again.
    Event<> OnSpotOpen;
    int reEnableRecordingButtonDelay = 1500;  // milliseconds
    bool contentEditorReady = false;
    Handle<Spot> spotToOpen;
    float spawnDelay = 1;  // seconds
    double startTime = 0;  // app seconds

private:
    using Action = void (RecordingController::*)();

    void WhenWoken() override;
    void WhenStarted() override;

    Routine SwitchButtons(RecordingMode mode, float delay);
    void ShowSelectors();
    void BeginCapture(RecordingMode mode, RecordingSource source);
    void PrepareShell();
    void RestoreShell();
    void BeginTimedRecording(Action stop, std::vector<Handle<ImageWidget>> rings, int maxSeconds);
    Routine RunTimer(Action stop, std::vector<Handle<ImageWidget>> rings, int maxSeconds);
    void ResetAudioInterface();
    void ShowVideoStatus();
    void ShowPreview(Texture picture, PixelSize shape);

    void OnAudioRecordingStarted();
    void OnAudioRecordingCanceled();
    void OnAudioRecordingStopped();
    void OnAudioPrepared();
    void OnVideoRecordingStarted();
    void OnVideoRecordingStopped();
    void OnVideoPrepared();
    void OnVideoFrameReady();
    void OnPhotoShot();
    void OnGalleryPick();
    void OnMediaReset();
    void OnPageHide();

    // Asks the album question if need be, and goes on unless the capture is dropped meanwhile.
    Routine AfterAlbumQuestion(Action proceed);
    void Continue(Routine step);
    void EndWaits();
    // The recorder's media is a finished capture that this controller takes on to its spot or page.
    void HoldCapture();
    void EndWithoutSpot();
    void GiveUpCapture();
    // The same, and tells the user.
    void FailCapture();
    Routine CreateSpotDelayed();
    Routine AnnounceSpotOpen();
    Routine ProcessGalleryItem();
    Routine WaitForEntityReference();
    void Enqueue(const std::optional<std::string>& fileName, const std::string& mimeType,
                 const std::string& contentType, Networking::ContentPart part);
    void DeleteMediaFile(const char* method, const std::optional<std::string>& path);
    void OnMediaUploaded();
    void OnMediaUploadError(const std::string& message);

    RecordingMode captureMode_ = RecordingMode::Photo;
    RecordingSource captureSource_ = RecordingSource::Camera;
    RecordingMode galleryMode_ = RecordingMode::Photo;  // what the gallery was last opened for
    // Outlives `spotToOpen`, whose object goes when the link closes.
    std::optional<std::string> awaitedSpotId_;
    std::optional<RecordingMode> exclusiveMode_;  // the only one that the page accepts
    bool shellPrepared_ = false;  // the shell has hidden things that it has to be told to bring back
    bool underWay_ = false;       // a finished capture has reached neither its editor nor its page yet
    bool captureHeld_ = false;    // a finished capture is not queued yet, and its page may still answer
    bool pageShown_ = false;      // from the start of a page's slide-in until the start of its slide-out
    bool previewSent_ = false;    // the held capture's preview has gone to its editor or page
    bool mediaInUse_ = false;     // the preview was accepted
    RoutineHandle timer_, buttonSwitch_;
    std::vector<RoutineHandle> waits_;  // of the current capture
};

}  // namespace Vantle::UI
