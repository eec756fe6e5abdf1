#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/placement/local_frame.h"

namespace Vantle::inline Platform {

class LocationPlacement;

// Ties the scene to the earth. Each reading says where on earth the camera stood at that moment, and
// every pinned object follows from that. Between readings only objects that still glide cost anything.
class PlacementManager : public Component {
public:
    static inline Handle<PlacementManager> instance;

    // Forgets what earlier readings taught. Content stays where it is until the next one.
    void Restart();
    // By the latest reading. Before the first, the user counts as standing at latitude 0, longitude 0.
    Vec3 ScenePositionOf(const Location& location) const;

    Handle<SceneObject> camera;
    Event<> OnRestarted;

private:
    friend class LocationPlacement;

    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
    void LateEachFrame() override;

    void Register(LocationPlacement& placement);
    void Unregister(LocationPlacement& placement);
    void KeepMoving(LocationPlacement& placement);
    void TakeReading(const LocationReading& reading);

    std::vector<LocationPlacement*> placements_;
    std::vector<Handle<LocationPlacement>> moving_;
    // Taken late in the frame, when the camera has got to where the reading was made.
    std::optional<LocationReading> freshReading_;
    LocalFrame frame_;
    Vec3 frameOrigin_{0};
    // Where the readings since the last restart put the frame's origin on average, from `frameOrigin_`.
    Vec3 meanCorrection_{0};
    int readingsSinceRestart_ = 0;
};

}  // namespace Vantle::inline Platform
