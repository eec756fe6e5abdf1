#pragma once

#include "capture/capture_buttons.h"
#include "engine/animator.h"
#include "engine/widgets.h"
#include "util/logging.h"

namespace Vantle::UI {

// With quick photo shots a tap takes a photo and a hold records a video. Without, a tap starts or stops one.
class CombinedRecordButton : public RecordButton, public Util::ILoggable {
public:
    static inline Handle<CombinedRecordButton> instance;

    void OnPointerDown();
    void OnPointerUp();
    void ShortPress() { TakePhoto(); }
    void LongPress() { StartVideoRecording(); }

    void UpdateState(RecordingStatus status) override;
    void StartRecordingFeedback();
    void StopRecordingFeedback();

    // A capture is on its way to a spot. One of the two calls below ends the block.
    void BlockForSpot();
    void OnSpotOpen();
    void OnCaptureEndedWithoutSpot();

    bool interactable() const { return interactable_; }
    // Also decides whether placed content can be opened.
    void setInteractable(bool interactable);
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    bool spawningSpot() const { return spawningSpot_; }
    void setSpawningSpot(bool spawning) { spawningSpot_ = spawning; }
    bool quickPhotoShots() const;
    bool debug() const override;

    Handle<ImageWidget> videoTimer;
    Handle<Animator> feedbackAnimator;
    Handle<SceneObject> lockedIndicator;
    double pointerDownTime = 0;       // real seconds
    float longPressThreshold = 0.5f;  // seconds
    RecordingStatus recordingStatus = RecordingStatus::Idle;
    Event<> OnTap;

private:
    void WhenWoken() override;
    void WhenStarted() override;

    void LogState(std::string_view method);
    Routine WaitForLongPress();
    void TakePhoto();
    void StartVideoRecording();
    void StopVideoRecording();

    RoutineHandle longPress_;
    bool interactable_ = true;
    bool locked_ = false;
    bool pageShowing_ = false;  // unlike the web view's `open`, also while it slides in
    bool spawningSpot_ = false;
};

}  // namespace Vantle::UI
