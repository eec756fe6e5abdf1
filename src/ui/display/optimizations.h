/*
 * Offers fixed frame rate and resolution steps for buttons to call. They go through the static
 * instance, so an Optimizations component must have woken before the first press.
 */
#pragma once

#include "engine/component.h"

namespace Vantle::UI {

// Trades smoothness and sharpness against battery.
class Optimizations : public Component {
public:
    static inline Handle<Optimizations> instance;

    void SetFrameRate(int frameRate);
    // Scales the current resolution.
    void SetResolution(float factor);

private:
    void WhenWoken() override { instance = this; }
};

class SetFrameRateButton : public Component {
public:
    void SetHiFps() { Optimizations::instance->SetFrameRate(60); }
    void SetLoFps() { Optimizations::instance->SetFrameRate(30); }
};

class SetResolution : public Component {
public:
    void SetHiRes() { Optimizations::instance->SetResolution(2); }
    // The steps build on each other: pressed twice, this leaves a quarter of each side.
    void SetLoRes() { Optimizations::instance->SetResolution(0.5f); }
};

}  // namespace Vantle::UI
