#pragma once

#include "content/spots/spot.h"

namespace Vantle {

// The spot as which a received beam stands in the world.
class BeamPlaceable : public Spot {
public:
    std::string type() const override { return "beam"; }

    SpotPrototype beamPrototype;
};

}  // namespace Vantle
