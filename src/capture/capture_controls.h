#pragma once

#include <vector>

#include "capture/recording_types.h"
#include "engine/widgets.h"

namespace Vantle::UI {

// Decides which record button sits under the user's thumb, and which controls around it can be used.
// The combined button alone never records sound, and takes photos only with quick photo shots, so each
// mode's own button fills in for it. Those follow its block.
class CaptureControls : public Component {
public:
    void OnShutterClick(RecordingMode mode);

    Handle<ButtonWidget> combinedShutter;
    std::vector<Handle<ButtonWidget>> modeShutters, galleryButtons;
    // Out of use while a recording runs.
    std::vector<Handle<ButtonWidget>> idleButtons;
    Handle<Component> modeSwitch;

private:
    void LateEachFrame() override;
};

}  // namespace Vantle::UI
