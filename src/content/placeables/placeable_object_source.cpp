/*
 * Asks for items again when the user has moved far enough, when the selected layers change, or
 * when the own user's layers do. The subscriptions are made at start, so an override of
 * WhenStarted has to call this one.
 */
#include "content/placeables/placeable_object_source.h"

#include "content/layers/layers_manager.h"
#include "location/gps_location_tracker.h"
#include "users/user_manager.h"

namespace Vantle {

void PlaceableObjectSource::WhenStarted() {
    Locations::GpsLocationTracker::instance->OnBeyondRetrievalDistance.Add(
        *this, [this](const LocationReading& current, const LocationReading&) {
            // Stored first, because RetrieveAgain reads it and does nothing while it is empty.
            lastLocation = current;
            RetrieveAgain();
        });
    Layers::LayersManager::instance->OnSelectedLayersChanged.Add(*this,
                                                                 [this](const auto&) { RetrieveAgain(); });
    Users::UserManager::instance->OnOwnUserChanged.Add(*this, [this](const Json& fields, const Json&) {
        if (!At(fields, "layers").is_null()) RetrieveAgain();
    });
}

void PlaceableObjectSource::RetrieveAgain() {
    if (lastLocation) RetrieveObjectsForLocation(*lastLocation);
}

}  // namespace Vantle
