/*
 * Clones the practice spots from the tutorial's JSON, spaces them evenly on a ring and registers
 * them unplaced, then reveals them one at a time. The manager's event sets confirmed_, which gates
 * the reveal. The position in spotIds survives a switched-off object, so a resumed routine carries
 * on where the last one stopped.
 */
#include "ui/tutorial/tutorial_spots.h"

#include <cmath>
#include <numbers>

#include "ar/camera_manager.h"
#include "content/spots/spot_tracker.h"
#include "ui/tutorial/tutorial_manager.h"

namespace Vantle::UI {
namespace {

// The first stands to the north, the others follow clockwise.
Vec3 DirectionOnRing(std::size_t index, std::size_t count) {
    // With four spots, index 1 gives a quarter turn and the direction (1, 0, 0), due east. An
    // empty list never gets here, so count is not zero.
    const double bearing = 2 * std::numbers::pi * index / count;
    return {std::sin(bearing), 0, std::cos(bearing)};
}

}  // namespace

void TutorialSpots::WhenStarted() {
    TutorialManager::instance->OnTutorialSpotsDropped.Add(*this, [this] {
        // Repeated events must not offer the skip button again.
        if (!std::exchange(confirmed_, true)) TutorialManager::instance->OfferSkip(true);
        ResumeReveal();
    });
    LayOutRing();
    TutorialManager::instance->DropTutorialSpots();
}

void TutorialSpots::LayOutRing() {
    const TutorialManager& tutorial = *TutorialManager::instance;
    SceneObject& spotsRoot = object();
    const Vec3 forward = CameraManager::instance->activeCamera->object().forward();
    spotsRoot.setPosition(spotsRoot.position() - forward * tutorial.spawnDistance);

    const Json& documents = Elements(tutorial.spotsJsonObject);
    for (std::size_t k = 0; k < documents.size(); ++k) {
        Spot& spot = tutorial.tutorialPlaceable->stepPrototype.Clone(spotsRoot);
        spot.object().setPosition(spotsRoot.position() +
                                  DirectionOnRing(k, documents.size()) * tutorial.spreadDistance);
        spot.object().setRotation(NO_ROTATION);
        spot.suppressInitialPlacement = true;
        spot.setJson(documents[k]);
        Location location = spot.location();
        // Changed only after setJson, which would otherwise be free to overwrite it.
        location.altitudeMode = AltitudeMode::Ignore;
        spot.setLocation(location);
        SpotTracker::instance->AddSpot(spot);
        spotIds.push_back(spot.id);
    }
}

// A full-screen page switches the AR content off, and with it the routine.
void TutorialSpots::ResumeReveal() {
    if (confirmed_ && !reveal_.running()) reveal_ = StartRoutine(Reveal());
}

Routine TutorialSpots::Reveal() {
    while (spotsDropped < spotIds.size()) {
        co_await WaitSeconds(dropDelay);
        // Counting before the lookup means a spot that has since gone is passed over, not waited
        // for.
        if (Spot* spot = SpotTracker::instance->spots.Find(spotIds[spotsDropped++])) {
            spot->EnqueueRepresentationInstantiation();
        } else {
            co_await NextFrame();
        }
    }
    TutorialManager::instance->OfferSkip(false);
}

}  // namespace Vantle::UI
