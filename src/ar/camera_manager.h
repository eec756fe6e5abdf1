#pragma once

#include "engine/camera.h"
#include "util/native_device_orientation.h"

namespace Vantle::UI {

// Chooses the camera through which taps are cast and frames are captured.
class CameraManager : public Component {
public:
    static inline Handle<CameraManager> instance;

    Util::DeviceOrientation deviceOrientation() const;

    Handle<Camera> arCamera;
    Handle<Camera> devCamera;  // for the desktop editor
    Handle<SceneObject> editorBackground;
    bool useARRemote = false;
    // Its object is always on and follows the device. The camera itself is enabled while AR runs.
    Handle<Camera> activeCamera;
    bool tapVantles = true;
    bool enterVantles = false;

private:
    void WhenWoken() override;
};

}  // namespace Vantle::UI
