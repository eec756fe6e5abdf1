#pragma once

#include "engine/component.h"

namespace Vantle::UI {

class RecordingController;

// Changes the recording mode by swipe, for as long as it is enabled, and by its three buttons.
class RecordingModeSwitch : public Component {
public:
    void OnAudioButtonClicked();
    void OnPhotoButtonClicked();
    void OnVideoButtonClicked();

    Handle<RecordingController> controller;
    bool started = false;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Vantle::UI
