#pragma once

#include <memory>
#include <vector>

#include "engine/camera.h"
#include "engine/math.h"
#include "platform/recorders.h"

namespace Vantle::UI {

// Empties the running microphone in every frame. Nothing of it reaches the speakers.
class MicrophoneSource : public Component {
public:
    // Whether the microphone has delivered anything yet.
    bool heard() const { return heard_; }

    Event<const std::vector<float>&> OnSamples;

private:
    void EachFrame() override;
    void WhenPaused(bool paused) override { paused_ = paused; }

    bool heard_ = false;
    bool paused_ = false;
};

// Renders a camera into a recorder at the end of frames, stamped with the real time since it began.
class CameraInput : public Component {
public:
    struct Pacing {
        int framesPerSecond = 0;  // 0 for no limit
        int frameSkip = 0;        // frames left out after each one taken
    };

    CameraInput(std::weak_ptr<MediaRecorder> recorder, Handle<Camera> camera, PixelSize size, Pacing pacing)
        : recorder_(std::move(recorder)), camera_(camera), size_(size), pacing_(pacing) {}

    void End();

private:
    void WhenWoken() override { StartRoutine(Feed()); }
    Routine Feed();
    bool Commit(double seconds);

    std::weak_ptr<MediaRecorder> recorder_;
    Handle<Camera> camera_;
    PixelSize size_;
    Pacing pacing_;
};

}  // namespace Vantle::UI
