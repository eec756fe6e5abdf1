#pragma once

#include "engine/scene_object.h"

namespace Vantle::UI {

// The blurred backdrop behind a framed page.
class FrostedGlass : public Component {
public:
    static inline Handle<FrostedGlass> instance;

    void Enable(bool enabled) { overlay->setActive(enabled); }

    Handle<SceneObject> overlay;

private:
    void WhenWoken() override {
        instance = this;
        Enable(false);
    }
};

}  // namespace Vantle::UI
