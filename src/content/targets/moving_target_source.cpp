/*
 * Passes each location it is given to the moving target tracker, which then replaces its
 * subscription.
 */
#include "content/targets/moving_target_source.h"

#include "content/targets/moving_target_tracker.h"

namespace Vantle::Tracking {

void MovingTargetSource::RetrieveObjectsForLocation(const Location& location) {
    MovingTargetTracker::instance->Subscribe(location);
}

}  // namespace Vantle::Tracking
