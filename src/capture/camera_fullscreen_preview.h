#pragma once

#include "capture/recording_types.h"
#include "engine/widgets.h"

namespace Vantle::UI {

class RecordingController;

// The panel on which the user takes or rejects what was captured for a page.
class CameraFullscreenPreview : public Component {
public:
    RecordingController& controller() const;
    // Of the capture on show.
    RecordingMode mode() const;

    void OnUseMediaButtonClick();
    void OnRetakePhotoButtonClick();

    Handle<SceneObject> uploading;
    Handle<TextWidget> useButtonCaption;
    Handle<SceneObject> videoActions;  // play and share: a photo has no file yet

private:
    void WhenEnabled() override;
};

}  // namespace Vantle::UI
