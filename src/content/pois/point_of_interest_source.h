#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/placeables/placeable_object_source.h"
#include "content/placeables/placeable_prototype.h"
#include "content/pois/point_of_interest.h"
#include "platform/http.h"

namespace Vantle::Util {
class DebounceDispatcher;
}

namespace Vantle::Tracking {

// Fetches the points of interest around the user, in all-layers mode only, and keeps them in the scene.
class PointOfInterestSource : public PlaceableObjectSource {
public:
    static inline Handle<PointOfInterestSource> instance;
    static inline const std::map<std::string, std::string> endpoints{{"poisNearby", "/api/poisNearby"}};

    // The answer to an earlier retrieval, if it is still to come, is dropped.
    void RetrieveObjectsForLocation(const Location& location) override;
    // Makes the collection match an array of records.
    void Merge(const Json& results);

    std::vector<PlaceablePrototype<PointOfInterest>> poiTypes;
    bool useSystemLanguage = true;

    PointOfInterestCollection pois;
    bool firstLocationUpdateReceived = false;
    bool pendingDebounce = false;

    Event<const PointOfInterestCollection&> OnUpdated;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    std::string RequestUrl(const Location& location) const;
    void OnAnswer(const HttpResponse& response);
    void MergeRecord(const Json& record, Location& previous);
    void RemoveDirty();
    void Clear();
    void OnUserLayerReferencesChanged();

    std::shared_ptr<Util::DebounceDispatcher> debounceDispatcher_;
    RequestHandle request_;
};

}  // namespace Vantle::Tracking
