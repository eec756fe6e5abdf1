#pragma once

#include "engine/component.h"

namespace Vantle::UI {

class TutorialStep : public Component {
public:
    // The step is over after so many seconds.
    RoutineHandle NextStep(float delay);

    bool blurBackground = false;
};

// Ends a second after the user has first opened the map.
class TutorialStepOpenMap : public TutorialStep {
private:
    void WhenStarted() override;
    void OnRadarClicked();
};

class TutorialSkipButton : public Component {
public:
    void OnClick();
};

}  // namespace Vantle::UI
