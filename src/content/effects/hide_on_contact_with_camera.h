#pragma once

#include "engine/scene_object.h"

namespace Vantle::Locations {

// Shrinks an object away while the camera is close, and grows it back afterwards.
class HideOnContactWithCamera : public Component {
public:
    bool hideOnContact = true;
    float hideBorder = 2;       // metres
    float hidingLength = 0.6f;  // seconds
    float normalScale = 1;
    Handle<SceneObject> objectToScale;  // its own object unless set
    bool isHidden = false;
    float currentScale = 1;

private:
    void WhenStarted() override;
    void EachFrame() override;

    Handle<SceneObject> mainCamera_;
    float timer_ = 0;
};

}  // namespace Vantle::Locations
