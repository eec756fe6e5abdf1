/*
 * Places an item in the scene, either straight at its geographic location or first in front of the
 * camera on an AR anchor, until a reading is far enough from that location. Both ways lead to
 * PlaceAtGpsPosition, which ends the camera stage. The anchor is given up later, when
 * LocationPlacement reports that the object is initialized.
 */
#include "content/placeables/placeable_object.h"

#include "ar/camera_manager.h"
#include "ar/vantle_ar_manager.h"
#include "content/placeables/placeables_manager.h"
#include "location/gps_location_tracker.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "platform/crypto.h"
#include "platform/placement/location_placement.h"

namespace Vantle {

using Locations::GpsLocationTracker;
using Locations::LocationUtils;

PlaceableObject::PlaceableObject() : id(NewGuid()) {}

PlaceableObject::~PlaceableObject() = default;

void PlaceableObject::WhenWoken() {
    // One that was cloned under hidden content wakes late, and has its layers by then.
    if (!layers.empty()) return;
    const auto& network = Networking::NetworkConnectionManager::instance;
    layers.Add(network ? network->clientConfig->defaultLayerId() : std::string("#general"));
}

void PlaceableObject::WhenStarted() {
    if (suppressInitialPlacement) return;
    if (delayGpsPlacement) {
        PlaceInFrontOfCamera();
    } else {
        PlaceAtGpsPosition();
    }
}

void PlaceableObject::WhenDestroyed() {
    // Must be set before RemoveAnchor, which then does not give a dying object a new parent.
    destroyed = true;
    RemoveAnchor();
    // An item with the same id may already have taken this one's place.
    const auto job = spawnJob_.lock();
    if (job && PlaceablesManager::instance)
        PlaceablesManager::instance->RemoveFromQueue(spawnQueueId, id, job.get());
}

void PlaceableObject::setLocation(Location location) {
    // The first location is just stored, since WhenStarted does the placing. Once the item is
    // placed or has a location, a different one places it again and an equal one does not.
    const bool firstPosition = LocationUtils::IsZero(location_) && !placeAtLocation_;
    const bool moved = !firstPosition && !LocationUtils::Equals(location_, location);
    location_ = std::move(location);
    if (moved) PlaceAtGpsPosition();
}

void PlaceableObject::PlaceInFrontOfCamera() {
    const SceneObject& camera = UI::CameraManager::instance->activeCamera->object();
    const float distance = spawnDistance > 0 ? spawnDistance : GpsLocationTracker::instance->spawnDistance;
    // The mask drops the vertical part, so the item keeps the camera's height and a tilted camera
    // shortens the distance: with 5 and forward (0, -0.6, 0.8) the offset is (0, 0, 4).
    const Vec3 position = camera.position() + distance * camera.forward() * Vec3(1, 0, 1);
    RemoveAnchor();
    object().setPosition(position);
    anchor_ = AR::VantleARManager::instance->AddAnchor(position);
    if (SceneObject* holder = anchor_->transform()) object().setParent(*holder);

    // The flag keeps a repeated call from adding the listener twice.
    if (ignoreLocationUpdates || std::exchange(followsReadings_, true)) return;
    GpsLocationTracker::instance->OnLocationUpdated.Add(*this, &PlaceableObject::OnLocationUpdated);
}

double PlaceableObject::significantDistance() const {
    return GpsLocationTracker::instance->significantDistance;
}

void PlaceableObject::OnLocationUpdated(const LocationReading& current, const LocationReading&) {
    // With a significantDistance of 10, a reading 9 away from the item's location leaves it in
    // front of the camera. One at 10 places it, after which PlaceAtGpsPosition stops listening.
    if (significantDistance() <= HorizontalDistance(current, location_)) PlaceAtGpsPosition();
}

void PlaceableObject::PlaceAtGpsPosition() {
    delayGpsPlacement = false;
    PlaceAtLocation();
    if (std::exchange(followsReadings_, false) && GpsLocationTracker::instance) {
        GpsLocationTracker::instance->OnLocationUpdated.Remove(*this, &PlaceableObject::OnLocationUpdated);
    }
}

void PlaceableObject::PlaceAtLocation() {
    if (!placeAtLocation_) {
        placeAtLocation_ = object().Add<LocationPlacement>(
            PlacementOptions{MaxNumberOfLocationUpdates, MovementSmoothing, UseMovingAverage});
        // Added before setLocation, so that an initialization triggered by that call is not
        // missed.
        placeAtLocation_->OnObjectInitialized.Add(*this, &PlaceableObject::ReparentUnderLocationRoot);
    }
    placeAtLocation_->setLocation(location_);
}

void PlaceableObject::ReparentUnderLocationRoot() {
    if (PlaceablesManager::instance) PlaceablesManager::instance->PlaceUnderTypeNode(*this);
    if (!anchor_) return;
    RemoveAnchor();
    // Anchored items are switched off one by one while the content is hidden. From here on the group's
    // root decides, and nobody else would switch them on again.
    for (auto* item : object().FindAllInChildren<PlaceableObject>(true)) item->object().setActive(true);
}

void PlaceableObject::RemoveAnchor() {
    const auto anchor = std::move(anchor_);
    const auto& session = AR::VantleARManager::instance;
    if (!anchor || !session) return;
    // The anchor's object takes its children with it.
    SceneObject* root = destroyed ? nullptr : session->trackablesRoot();
    if (root && object().parent() == anchor->transform()) object().setParent(*root);
    session->RemoveAnchor(*anchor);
}

// Does not call the base version, so no default layer is added here. The flag is set before
// WhenStarted reads it, which then places nothing, and the fixed id replaces the generated one.
void GreenScreenPlaceable::WhenWoken() {
    suppressInitialPlacement = true;
    id = "greenscreen";
}

}  // namespace Vantle
