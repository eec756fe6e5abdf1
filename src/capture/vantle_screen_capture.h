#pragma once

#include <functional>

#include "engine/camera.h"

namespace Vantle::Util {

// Renders a camera off screen at the end of a frame, and hands the picture to the recorder a frame later.
class VantleScreenCapture : public Component {
public:
    using ScreenCaptureCallback = std::function<void()>;

    static inline Handle<VantleScreenCapture> instance;

    // The callback finds the picture in the recorder's media, or none when the camera could not be rendered.
    // A capture whose media is reset meanwhile is dropped.
    static void CaptureCamera(ScreenCaptureCallback callback, Handle<Camera> camera);

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
    Routine Capture(ScreenCaptureCallback callback, Handle<Camera> camera);
};

}  // namespace Vantle::Util
