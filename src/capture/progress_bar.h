/*
 * Declares a progress display, reached through a static handle, whose values are percentages, with
 * 100 for a full bar.
 */
#pragma once

#include "engine/widgets.h"

namespace Vantle::UI {

class ProgressBar : public Component {
public:
    static inline Handle<ProgressBar> instance;

    void Show();
    void Hide();
    void Reset() { SetProgress(0); }
    void SetProgress(float percent);

    Handle<SceneObject> canvas;
    Handle<ImageWidget> progress;
    Handle<TextWidget> percentage;

private:
    void WhenWoken() override;
};

}  // namespace Vantle::UI
