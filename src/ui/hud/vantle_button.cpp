#include "ui/hud/vantle_button.h"

#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "content/spots/spot_tracker.h"
#include "platform/crypto.h"
#include "ui/user_interface_manager.h"

namespace Vantle::UI {

void VantleButton::OnClick() {
    const Spot* spot = SpotTracker::instance->CreateSpotAtCurrentLocation(spotType);
    if (!spot) return;
    // The recorder holds one capture at a time: a teaser would reset the one that is under way.
    const auto& controller = RecordingController::instance;
    const bool recorderBusy = teaserRoutine_.running() ||
                              UserInterfaceManager::instance->suppressOverlays() ||
                              (controller && controller->captureUnderWay());
    if (RecordingManager::instance->enableTeaserVideo && !recorderBusy) {
        teaserRoutine_ = StartRoutine(RecordTeaser(spot->id));
    }
    OnClicked.Raise();
}

Routine VantleButton::RecordTeaser(std::string spotId) {
    const Handle<RecordingManager> recorder = RecordingManager::instance;
    co_await NextFrame();
    // A photo taken or a gallery pick answered since the click would be thrown away by the reset.
    const auto& controller = RecordingController::instance;
    if (controller && controller->captureUnderWay()) co_return;
    recorder->Reset();
    recorder->media.entityId = spotId;
    recorder->media.entityType = Networking::EntityReferenceType::Spot;
    recorder->media.contentId = NewGuid();
    recorder->StartTeaserVideoRecording();
    co_await WaitSeconds(recorder->teaserVideoDuration);
    // A capture that has begun meanwhile has taken the recorder over.
    if (recorder->media.entityId != spotId) co_return;
    co_await recorder->StopTeaserVideoRecording();
    if (recorder->media.entityId != spotId) co_return;
    RecordingController::instance->UploadTeaserVideo();
    recorder->Reset();
}

}  // namespace Vantle::UI
