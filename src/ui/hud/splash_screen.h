/*
 * Shows and hides a canvas for callers that reach it through the static instance, set on waking.
 */
#pragma once

#include "engine/scene_object.h"

namespace Vantle::UI {

class SplashScreen : public Component {
public:
    static inline Handle<SplashScreen> instance;

    void Show() { canvas->setActive(true); }
    void Hide() { canvas->setActive(false); }

    Handle<SceneObject> canvas;

private:
    void WhenWoken() override { instance = this; }
};

}  // namespace Vantle::UI
