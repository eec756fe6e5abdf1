#pragma once

#include "content/widgets/spots_display.h"
#include "engine/scene_object.h"

// Switches its children "Canvas" and "ObjectInfoCanvas".
class VantleDebugInfoOverlay : public Vantle::Component {
public:
    void UpdateInfo();
    void Toggle();
    void ToggleObjectInfo();

    bool show = false;
    bool showObjectInfo = false;

private:
    void WhenStarted() override;

    Vantle::Handle<Vantle::SceneObject> canvas_, objectInfoCanvas_;
};

// Switches everything that is on the screen for debugging.
class DebugToggleButton : public Vantle::Component {
public:
    void Toggle();

private:
    void WhenWoken() override;

    Vantle::Handle<VantleDebugInfoOverlay> overlay_;
    Vantle::Handle<Vantle::UI::SpotsDisplay> spotList_;
};
