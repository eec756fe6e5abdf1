#pragma once

#include <optional>

#include "content/placeables/placeable_object.h"

namespace Vantle {

// A feed of placed items. It fetches again when the user has moved far enough or the layers change.
class PlaceableObjectSource : public Component {
public:
    virtual void RetrieveObjectsForLocation(const Location& location) = 0;

    Event<PlaceableObject&> OnAdded, OnRemoved;
    // With the changed fields and the cleared keys.
    Event<PlaceableObject&, const Json&, const Json&> OnChanged;
    std::optional<Location> lastLocation;  // of the last retrieval

protected:
    void WhenStarted() override;

    void OnPlaceableAdded(PlaceableObject& item) { OnAdded.Raise(item); }
    void OnPlaceableRemoved(PlaceableObject& item) { OnRemoved.Raise(item); }
    void OnPlaceableChanged(PlaceableObject& item, const Json& fields, const Json& cleared) {
        OnChanged.Raise(item, fields, cleared);
    }

private:
    void RetrieveAgain();
};

}  // namespace Vantle
