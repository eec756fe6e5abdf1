#include "platform/placement/placement_manager.h"

#include <utility>

#include "engine/scene.h"
#include "platform/ar_session.h"
#include "platform/placement/location_placement.h"
#include "platform/placement/location_provider.h"

namespace Vantle::inline Platform {

void PlacementManager::WhenStarted() {
    if (!PositionProvider::instance) return;
    PositionProvider::instance->provider().OnLocationUpdated.Add(
        *this, [this](const LocationReading& current, const LocationReading&) { freshReading_ = current; });
}

void PlacementManager::Restart() {
    readingsSinceRestart_ = 0;
    for (LocationPlacement* placement : placements_) placement->readingsFollowed_ = 0;
    OnRestarted.Raise();
}

Vec3 PlacementManager::ScenePositionOf(const Location& location) const {
    const auto [east, north] = frame_.OffsetOf(location);
    const double height = location.altitudeMode == AltitudeMode::Ignore ? EYE_HEIGHT : location.altitude;
    return frameOrigin_ + Vec3(east, height, north);
}

void PlacementManager::TakeReading(const LocationReading& reading) {
    const Vec3 onGround{1, 0, 1};
    const Vec3 expected = (ScenePositionOf(reading) + meanCorrection_) * onGround;
    frame_ = LocalFrame(reading);
    frameOrigin_ = camera ? camera->position() * onGround : Vec3(0);
    const auto earlier = static_cast<float>(readingsSinceRestart_++);
    meanCorrection_ = (expected - frameOrigin_) * (earlier / (earlier + 1));
    for (LocationPlacement* placement : placements_) placement->FollowReading();
}

void PlacementManager::LateEachFrame() {
    if (const auto reading = std::exchange(freshReading_, std::nullopt)) TakeReading(*reading);
    for (Handle<LocationPlacement>& placement : std::exchange(moving_, {})) {
        if (!placement) continue;
        placement->moving_ = false;
        LogFailures("placement", [&] {
            if (placement->Advance(scene().frameSeconds())) KeepMoving(*placement);
        });
    }
}

void PlacementManager::Register(LocationPlacement& placement) {
    placement.manager_ = this;
    placement.slot_ = placements_.size();
    placements_.push_back(&placement);
}

void PlacementManager::Unregister(LocationPlacement& placement) {
    placements_.back()->slot_ = placement.slot_;
    placements_[placement.slot_] = placements_.back();
    placements_.pop_back();
}

void PlacementManager::KeepMoving(LocationPlacement& placement) {
    if (!std::exchange(placement.moving_, true)) moving_.emplace_back(placement);
}

}  // namespace Vantle::inline Platform
