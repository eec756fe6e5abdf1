/*
 * Mirrors the documents of the "tracking" collection as objects in the scene. Subscribe asks the
 * server for targets near a position, while the collection's events drive three handlers that
 * clone, update or remove an object and then raise the tracker's own event. The handlers share
 * movingTargets, keyed by document id, so changes and removals for an id that was never added are
 * ignored.
 */
#include "content/targets/moving_target_tracker.h"

#include "location/location_utils.h"
#include "net/network_connection_manager.h"

namespace Vantle::Tracking {

using Networking::NetworkConnectionManager;

void MovingTargetTracker::WhenWoken() {
    instance = this;
    // If two prototypes have the same type, emplace keeps the first.
    for (const auto& prototype : movingTargetTypes) movingTargetTypesMap_.emplace(prototype.type, prototype);
}

void MovingTargetTracker::WhenStarted() {
    const auto collection =
        NetworkConnectionManager::instance->localDB->GetCollection<Networking::JsonObjectCollection>(
            "tracking");
    collection->OnAdded.Add(*this, &MovingTargetTracker::OnTargetAdded);
    collection->OnChanged.Add(*this, &MovingTargetTracker::OnTargetChanged);
    collection->OnRemoved.Add(*this, &MovingTargetTracker::OnTargetRemoved);
}

void MovingTargetTracker::Subscribe(const std::string& type, const Location& position, int maxDistance) {
    const Json parameter{{"position", Locations::LocationUtils::JSONFromLocation(position)},
                         {"type", type},
                         {"maxDistance", maxDistance}};
    // The new subscription takes the place of the old one, so the tracker holds one at a time.
    subscription = NetworkConnectionManager::instance->Subscribe("tracking:targetsNearby", {parameter});
}

const PlaceablePrototype<>* MovingTargetTracker::GetTargetTypeFromJSON(const Json& fields) const {
    const auto found = movingTargetTypesMap_.find(AsString(At(At(fields, "target"), "type")).value_or(""));
    return found == movingTargetTypesMap_.end() ? nullptr : &found->second;
}

void MovingTargetTracker::OnTargetAdded(const std::string& id, const Json& fields) {
    const auto* prototype = GetTargetTypeFromJSON(fields);
    // Documents of a type without a prototype are skipped, and an id that is already present keeps
    // its first object.
    if (!prototype || movingTargets.contains(id)) return;
    PlaceableObject& target = prototype->CloneFromJSON(scene(), id, fields);
    movingTargets.emplace(id, target);
    OnAdded.Raise(target);
}

void MovingTargetTracker::OnTargetChanged(const std::string& id, const Json& fields, const Json& cleared) {
    const auto found = movingTargets.find(id);
    // The handle is empty once the object has been destroyed elsewhere; its entry stays until the
    // document is removed.
    if (found == movingTargets.end() || !found->second) return;
    PlaceableObject& target = *found->second;
    target.setJson(fields);
    OnChanged.Raise(target, fields, cleared);
}

void MovingTargetTracker::OnTargetRemoved(const std::string& id) {
    // The entry leaves the map first, so listeners to OnRemoved no longer find the id there,
    // though they still receive the object.
    const auto entry = movingTargets.extract(id);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->Vanish();
    OnRemoved.Raise(*entry.mapped());
}

}  // namespace Vantle::Tracking
