#pragma once

#include "engine/scene_object.h"
#include "engine/widgets.h"

namespace Vantle {
class PlaceableObject;
}

namespace Vantle::UI {

// Marks one item on the radar, by its offset from the camera on the ground: x east, y north.
class RadarPin : public Component {
public:
    void DeactivateHighlight();

    Handle<SceneObject> regularGraphic, highlightGraphic;  // both begin switched off
    Handle<PlaceableObject> placeable;
    Handle<SceneObject> placeableTransform, cameraTransform;
    float distanceLimit = 500;    // interface units from the centre
    float scaleFactor = 100;      // interface units per metre
    float highlightTimeout = 20;  // seconds
    float newThreshold = 5;       // seconds

    Handle<RectWidget> rect;
    Vec2 positionVector{0};
    bool isNew = false;
    bool scan = true;

private:
    void WhenStarted() override;
    void WhenDestroyed() override { scan = false; }

    Routine FollowItem();
};

}  // namespace Vantle::UI
