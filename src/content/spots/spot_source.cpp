/*
 * Forwards the tracker's events to the handlers of the base class and answers a request for a
 * location with a subscription. SpotTracker::instance must be set before this starts.
 */
#include "content/spots/spot_source.h"

#include "content/spots/spot_tracker.h"

namespace Vantle {

void SpotSource::WhenStarted() {
    PlaceableObjectSource::WhenStarted();
    SpotTracker& tracker = *SpotTracker::instance;
    tracker.OnAdded.Add(*this, &SpotSource::OnPlaceableAdded);
    tracker.OnRemoved.Add(*this, &SpotSource::OnPlaceableRemoved);
    tracker.OnChanged.Add(*this, &SpotSource::OnPlaceableChanged);
}

void SpotSource::RetrieveObjectsForLocation(const Location& location) {
    SpotTracker::instance->Subscribe(location);
}

}  // namespace Vantle
