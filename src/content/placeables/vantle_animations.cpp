/*
 * Looks up the animator below its object on waking and passes triggers to it; without an animator
 * they are dropped.
 */
#include "content/placeables/vantle_animations.h"

#include "engine/scene_object.h"

namespace Vantle {

void VantleAnimations::WhenWoken() {
    animator = object().FindInChildren<Animator>(true);
}

void VantleAnimations::SetTrigger(const std::string& name) const {
    if (animator) animator->SetTrigger(name);
}

}  // namespace Vantle
