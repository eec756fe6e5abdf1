/*
 * Shows the time left and a flashing indicator, driven by two routines that start together. The
 * countdown ends by itself at zero, but the flashing goes on until StopTimer.
 */
#include "capture/recording_timer.h"

#include <fmt/format.h>

#include "engine/scene_object.h"

namespace Vantle::UI {

void RecordingTimer::StartTimer(std::int64_t seconds) {
    // Without this, a restart would leave two countdowns lowering the same timer.
    StopAllRoutines();
    StartRoutine(Blink());
    SetVisible(true);
    StartRoutine(CountDown(seconds));
}

void RecordingTimer::StopTimer() {
    StopAllRoutines();
    SetVisible(false);
}

void RecordingTimer::SetVisible(bool visible) {
    counter->object().setActive(visible);
    recordingIndicator->object().setActive(visible);
}

Routine RecordingTimer::Blink() {
    for (;;) {
        blinkOn = !blinkOn;
        recordingIndicator->setColor({1, 1, 1, blinkOn ? 1 : 0});
        co_await WaitSeconds(blinkDelay);
    }
}

Routine RecordingTimer::CountDown(std::int64_t seconds) {
    for (timer = seconds;; --timer) {
        // Minutes wrap at the hour: 125 seconds show as 02:05, and 3600 as 00:00.
        counter->setText(fmt::format("{:02}:{:02}", timer / 60 % 60, timer % 60));
        if (timer <= 0) co_return;
        co_await WaitSeconds(1);
    }
}

}  // namespace Vantle::UI
