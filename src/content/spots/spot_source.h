#pragma once

#include "content/placeables/placeable_object_source.h"

namespace Vantle {

// The spot tracker as one of the placeables manager's sources.
class SpotSource : public PlaceableObjectSource {
public:
    void RetrieveObjectsForLocation(const Location& location) override;

private:
    void WhenStarted() override;
};

}  // namespace Vantle
