/*
 * Feeds recordings with sound and pictures, frame by frame. The microphone part raises an event
 * with each batch of samples, and the camera part renders and commits pictures from waking until
 * End is called or a commit fails.
 */
#include "capture/recorder_inputs.h"

#include <cmath>

#include "engine/scene.h"
#include "platform/frame_reader.h"
#include "platform/microphone.h"
#include "platform/ports.h"

namespace Vantle::UI {

void MicrophoneSource::EachFrame() {
    const std::vector<float> samples = ports().microphone.Read();
    if (samples.empty()) return;
    heard_ = true;
    // The clip's time limit stands still during a pause, so the clip does too.
    if (!paused_) OnSamples.Raise(samples);
}

void CameraInput::End() {
    StopAllRoutines();
    DestroyComponent();
}

Routine CameraInput::Feed() {
    co_await EndOfFrame();
    const double start = scene().realSeconds();
    double lastSlot = -1;
    for (std::int64_t frame = 0;; ++frame) {
        const double seconds = scene().realSeconds() - start;
        // Time is cut into slots, and a slot gives one picture at most. At 30 per second, 0.05 s
        // and 0.06 s both fall in slot 1, so the second is passed over. The small addend keeps
        // rounding from pushing a time on a boundary into the slot before.
        const double slot = std::floor(seconds * pacing_.framesPerSecond + 1e-6);
        const bool due = pacing_.framesPerSecond == 0 || slot > lastSlot;
        if (due && frame % (pacing_.frameSkip + 1) == 0) {
            lastSlot = slot;
            if (!Commit(seconds)) co_return;
        }
        co_await EndOfFrame();
    }
}

bool CameraInput::Commit(double seconds) {
    // The recorder is held weakly, so feeding ends by itself once its owner has let go of it.
    const auto recorder = recorder_.lock();
    if (!recorder) return false;
    try {
        recorder->CommitFrame(ports().frameReader.Render(*camera_, size_), seconds);
        return true;
    } catch (const std::exception& failure) {
        EngineLog::Error(std::string("Vantle -> CameraInput: ") + failure.what());
        return false;
    }
}

}  // namespace Vantle::UI
