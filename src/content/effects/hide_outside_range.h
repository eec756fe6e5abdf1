#pragma once

#include "content/placeables/placeable_object.h"
#include "engine/renderer.h"

namespace Vantle {

// Hides an item while the camera is beyond the item's range. It belongs on the item's own object, since
// hiding switches the look off.
class HideOutsideRange : public Component {
public:
    void SetVisibility(float distance);

    Handle<TextMesh> distanceDisplay;
    bool showDistance = false;
    float delta = 2;                      // metres beyond the range within which nothing changes
    float scanRate = 1;                   // seconds
    Handle<SceneObject> cameraTransform;  // the active camera's unless set
    Handle<PlaceableObject> placeable;    // the first on or below its object unless set
    bool initialCheck = true;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopAllRoutines(); }
    void WhenStarted() override;

    Routine Scan();
    void Check();
    PlaceableObject* item() const;
};

}  // namespace Vantle
