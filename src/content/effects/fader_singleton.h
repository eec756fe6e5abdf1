#pragma once

#include <vector>

#include "engine/scene_object.h"

namespace Vantle {

// Metres from the object to the screen's centre pixel on the active camera's near plane.
float DistanceFromCameraCenter(const SceneObject& object);

// Switches objects on again that went off when the camera came close, which they cannot do themselves.
class FaderSingleton : public Component {
public:
    static inline Handle<FaderSingleton> Instance;

    // Takes only an object that is itself switched off.
    void addDeactivated(SceneObject& object);
    void removeDeactivated(SceneObject& object);
    void clearDeactivated() { deactivatedVantles.clear(); }

    std::vector<Handle<SceneObject>> deactivatedVantles;
    float reactivateDist = 6;  // metres

private:
    void WhenWoken() override;
    void EachFrame() override;
};

}  // namespace Vantle
