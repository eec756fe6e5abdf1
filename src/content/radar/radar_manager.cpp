/*
 * Matches the radar's pins to the items around the active camera. Each frame only turns the
 * container; a routine calls ScanSpots at intervals, which gathers candidates, drops those out of
 * range and compares scene object ids with the previous scan to remove and add pins. Both do
 * nothing without an active camera. After AddPin has set a pin up, the pin moves itself.
 */
#include "content/radar/radar_manager.h"

#include <algorithm>
#include <optional>

#include "ar/camera_manager.h"
#include "content/pois/point_of_interest_source.h"
#include "content/radar/radar_pin.h"
#include "content/spots/spot_tracker.h"

namespace Vantle::UI {
namespace {

SceneObject* ActiveCamera() {
    const auto& cameras = CameraManager::instance;
    return cameras && cameras->activeCamera ? &cameras->activeCamera->object() : nullptr;
}

// One item for each id. None while a destroyed item is still listed.
std::optional<std::vector<PlaceableObject*>> Candidates() {
    std::vector<PlaceableObject*> items;
    const SpotTracker* tracker = SpotTracker::instance.get();
    if (tracker) {
        for (const auto& [id, spot] : tracker->spots) {
            if (!spot) return std::nullopt;
            if (spot->HasRepresentation()) items.push_back(spot.get());
        }
    }
    if (const auto& source = Tracking::PointOfInterestSource::instance) {
        for (const auto& [id, poi] : source->pois) {
            const Spot* namesake = tracker ? tracker->spots.Find(id) : nullptr;
            // A spot with a representation wins over the point of interest of the same id; one
            // without lets it through.
            if (namesake && namesake->HasRepresentation()) continue;
            if (!poi) return std::nullopt;
            items.push_back(poi.get());
        }
    }
    return items;
}

}  // namespace

void RadarManager::WhenStarted() {
    StartRoutine(ScanRepeatedly());
}

Routine RadarManager::ScanRepeatedly() {
    for (;;) {
        ScanSpots();
        co_await WaitSeconds(scanRate);
    }
}

void RadarManager::EachFrame() {
    const SceneObject* camera = ActiveCamera();
    if (!camera) return;
    // The heading is the turn about the vertical axis, y, and becomes a turn in the plane of the
    // interface, about z.
    cameraRotation.z = AnglesOf(camera->rotation()).y;
    radarPinContainer->setAngles(cameraRotation);
}

bool RadarManager::InRange(const PlaceableObject& item, Vec3 cameraPosition) const {
    const float range = item.range.value_or(0);
    // A range of 0 counts as none. With the default maximum of 256, a range of 100 gives 100,
    // while 400 or 0 gives 256.
    const float limit = range != 0 ? std::min(range, placeableMaxDistance) : placeableMaxDistance;
    return glm::distance(item.object().position(), cameraPosition) <= limit;
}

void RadarManager::ScanSpots() {
    SceneObject* camera = ActiveCamera();
    auto items = Candidates();
    // Leaving here keeps both the pins and previousPlaceables_, so the next scan compares against
    // the same state.
    if (!camera || !items) return;
    std::erase_if(*items, [this, at = camera->position()](auto* item) { return !InRange(*item, at); });

    std::unordered_set<std::uint64_t> current(items->size());
    for (const PlaceableObject* item : *items) current.insert(item->object().id());

    std::erase_if(radarPins, [&](const Handle<RadarPin>& pin) {
        // A pin also goes when its item's scene object no longer exists, as there is no id left to
        // look up.
        const bool gone = !pin->placeableTransform || !current.contains(pin->placeableTransform->id());
        if (gone) pin->object().Destroy();
        return gone;
    });
    for (PlaceableObject* item : *items) {
        if (!previousPlaceables_.contains(item->object().id())) AddPin(*item, *camera);
    }
    // Replaced only after the loop, which needs the old set. An item that leaves the range drops
    // out of it and gets a new pin on its return.
    previousPlaceables_ = std::move(current);
}

void RadarManager::AddPin(PlaceableObject& item, SceneObject& camera) {
    RadarPin& pin = *radarPinContainer->object().Instantiate(pinPrototype).component<RadarPin>();
    pin.placeable = item;
    pin.placeableTransform = item.object();
    pin.cameraTransform = camera;
    pin.newThreshold = newPlaceableThreshold;
    pin.highlightTimeout = newPlaceableHighlightTimeout;
    // Half the width keeps pins within the disc: a container 600 wide gives 300.
    pin.distanceLimit = radarPinContainer->size().x / 2;
    pin.scaleFactor = placeableDistanceScaleFactor;
    radarPins.emplace_back(pin);
    pin.object().setActive(true);
}

}  // namespace Vantle::UI
