#pragma once

#include <cstdint>

#include "engine/widgets.h"

namespace Vantle::UI {

// The countdown of a running recording, with its flashing dot.
class RecordingTimer : public Component {
public:
    static inline Handle<RecordingTimer> instance;

    void StartTimer(std::int64_t seconds);
    void StopTimer();

    Handle<ImageWidget> recordingIndicator;
    Handle<TextWidget> counter;
    float blinkDelay = 0.5f;  // seconds
    bool blinkOn = false;
    std::int64_t timer = 0;  // whole seconds left

private:
    void WhenWoken() override { instance = this; }
    void SetVisible(bool visible);
    Routine Blink();
    Routine CountDown(std::int64_t seconds);
};

}  // namespace Vantle::UI
