#include "platform/placement/location_placement.h"

#include <cmath>

#include "engine/scene_object.h"
#include "platform/placement/placement_manager.h"

namespace Vantle::inline Platform {
namespace {

// A reading that would move an object by less than this leaves it at rest.
constexpr float REST_METRES = 0.02f;
constexpr float ARRIVAL_METRES = 0.005f;
// Farther than this is no correction but another place, and a glide would only streak across the view.
constexpr float MAX_GLIDE_METRES = 100;
constexpr float SMOOTHING_STEPS_PER_SECOND = 30;

}  // namespace

LocationPlacement::~LocationPlacement() {
    if (manager_) manager_->Unregister(*this);
}

void LocationPlacement::setLocation(const Location& location) {
    location_ = location;
    if (!manager_ && PlacementManager::instance) PlacementManager::instance->Register(*this);
    if (!manager_) return;
    target_ = Target();
    manager_->KeepMoving(*this);
}

Vec3 LocationPlacement::Target() const {
    const Vec3 position = manager_->ScenePositionOf(location_);
    return options_.useMovingAverage ? position + manager_->meanCorrection_ : position;
}

void LocationPlacement::FollowReading() {
    if (options_.maxNumberOfLocationUpdates > 0) {
        if (readingsFollowed_ >= options_.maxNumberOfLocationUpdates) return;
        ++readingsFollowed_;
    }
    const Vec3 target = Target();
    if (glm::distance(target, target_) < REST_METRES) return;
    target_ = target;
    manager_->KeepMoving(*this);
}

bool LocationPlacement::Advance(float seconds) {
    if (!placed_) {
        placed_ = true;
        object().setPosition(target_);
        OnObjectInitialized.Raise();
        return false;
    }
    const Vec3 way = object().position() - target_;
    const Vec3 left = way * std::pow(options_.movementSmoothing, seconds * SMOOTHING_STEPS_PER_SECOND);
    const bool glides = glm::length(way) <= MAX_GLIDE_METRES && glm::length(left) > ARRIVAL_METRES;
    const Vec3 next = target_ + left;
    // Far from the origin a small step is lost to rounding, and the glide would never end.
    const bool stuck = seconds > 0 && next == object().position();
    object().setPosition(glides && !stuck ? next : target_);
    return glides && !stuck;
}

}  // namespace Vantle::inline Platform
