#pragma once

#include "engine/main_queue.h"
#include "engine/scene.h"
#include "options.h"
#include "view/app_window.h"

namespace Vantle::Desktop {

// What the adapters, the simulated device and the view are given to work with. It outlives them all.
class Host {
public:
    explicit Host(Options given) : options(std::move(given)), window(options.size) {}

    // The app is paused, and has no focus, from a Pause until its Resume. They may overlap.
    void Pause() {
        if (pauses_++ == 0) OnPausedChanged.Raise(true);
    }
    void Resume() {
        if (--pauses_ == 0) OnPausedChanged.Raise(false);
    }
    bool paused() const { return pauses_ > 0; }

    Options options;
    MainQueue mainQueue;
    AppWindow window;

    // Once, after the scene is built and before it wakes or any QML is loaded.
    Event<Scene&> OnSceneBuilt;
    // Before every frame, with the app time that has passed since the last.
    Event<Scene&, float /*seconds*/> OnFrame;
    // For timing a frame: when the view begins its share of it, and when all of it is over.
    Event<> OnDrawing, OnFrameEnded;
    Event<bool> OnPausedChanged;

private:
    int pauses_ = 0;
};

}  // namespace Vantle::Desktop
