#pragma once

#include "engine/scene_object.h"
#include "engine/widgets.h"

namespace Vantle::UI {

// How many spots and points of interest are near. The counter is off while there are none.
class SpotCounter : public Component {
public:
    void UpdateDisplay();

    Handle<SceneObject> counter;
    Handle<TextWidget> counterNumber;
    int numberOfSpots = 0, numberOfPois = 0;

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
