#pragma once

#include "capture/recording_types.h"
#include "engine/widgets.h"

namespace Vantle::UI {

// The record button of one mode.
class RecordButton : public Component {
public:
    virtual void UpdateState(RecordingStatus status);

    Handle<SceneObject> inactiveButton, activeButton;
};

class GalleryButton : public Component {
public:
    void OnClick();
};

class PhotoGalleryButton : public Component {
public:
    void OnClick();
};

// Its first child is the button, which shows only where there is a second camera to swap to.
class CameraSwapButton : public Component {
public:
    void OnClick();

    bool showInEditor = false;
    bool isEditor = false;

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
