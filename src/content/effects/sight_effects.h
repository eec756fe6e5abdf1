#pragma once

#include "engine/renderer.h"
#include "engine/scene_object.h"

namespace Vantle {

inline constexpr auto CAMERA_SIGHT_TAG = "CameraSight";

// Reacts when the camera's sight volume enters or leaves the trigger on its object.
class SightEffect : public Component {
public:
    float distanceFromCamera = 1;  // metres

protected:
    void MeasureDistance();

private:
    void WhenTriggerEntered(Collider& other) final;
    void WhenTriggerLeft(Collider& other) final;
    virtual void OnSightChanged(bool inSight) = 0;

    Handle<SceneObject> mainCamera_;
};

// Grows its object while that is in sight: the farther away, the larger.
class ScaleObject : public SightEffect {
public:
    float TimeScale = 4;  // changes per second
    float distanceScaler = 0.5f;
    Vec3 maxScale{1}, currentScale{1};
    Vec3 targetScale{1};  // at rest

private:
    // Not at start: a look that is made in sight is told so in the frame before.
    void WhenWoken() override;
    // An object that is off does not hear the sight leave.
    void WhenDisabled() override;
    void OnSightChanged(bool inSight) override;
    Routine ScaleBetween(Vec3 from, Vec3 to);
};

// Shows the distance in whole metres while its object is in sight.
class DisplayDistance : public SightEffect {
public:
    void ActivateDistanceDisplay(bool active);

    Handle<TextMesh> distanceLabel;
    bool displayDistance = false;

private:
    void WhenEnabled() override { ActivateDistanceDisplay(displayDistance); }
    void WhenDisabled() override { displayDistance = false; }
    void EachFrame() override;
    void OnSightChanged(bool inSight) override { ActivateDistanceDisplay(inSight); }
};

}  // namespace Vantle
