#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "platform/placement/location.h"

namespace Vantle::inline Platform {

class PlacementManager;

struct PlacementOptions {
    int maxNumberOfLocationUpdates = 0;  // readings followed since the last restart; 0 for all
    float movementSmoothing = 0;         // share of the way that is left after 1/30 s
    bool useMovingAverage = false;
};

// Pins its object to a position on earth, also while the object is switched off.
class LocationPlacement : public Component {
public:
    explicit LocationPlacement(PlacementOptions options = {}) : options_(options) {}
    ~LocationPlacement() override;

    const Location& location() const { return location_; }
    // The object is put there late in this frame; one that was placed before glides there.
    void setLocation(const Location& location);
    bool placed() const { return placed_; }

    // Raised once, after the first placement.
    Event<> OnObjectInitialized;

private:
    friend class PlacementManager;

    void FollowReading();
    Vec3 Target() const;
    // False once it has arrived.
    bool Advance(float seconds);

    PlacementOptions options_;
    Location location_;
    Handle<PlacementManager> manager_;
    std::size_t slot_ = 0;
    Vec3 target_{0};
    int readingsFollowed_ = 0;
    bool placed_ = false;
    bool moving_ = false;
};

}  // namespace Vantle::inline Platform
