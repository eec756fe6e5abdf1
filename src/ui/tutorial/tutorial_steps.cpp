/*
 * Times the end of a tutorial step with a routine that does nothing but wait, and lets the skip
 * button end the tutorial.
 */
#include "ui/tutorial/tutorial_steps.h"

#include "content/radar/radar_button.h"
#include "ui/tutorial/tutorial_manager.h"

namespace Vantle::UI {
namespace {

Routine Linger(float seconds) {
    co_await WaitSeconds(seconds);
}

}  // namespace

RoutineHandle TutorialStep::NextStep(float delay) {
    return StartRoutine(Linger(delay));
}

void TutorialStepOpenMap::WhenStarted() {
    RadarButton::instance->OnClick.Add(*this, &TutorialStepOpenMap::OnRadarClicked);
}

void TutorialStepOpenMap::OnRadarClicked() {
    // Only the first click counts; a later one would start another wait.
    RadarButton::instance->OnClick.Remove(*this, &TutorialStepOpenMap::OnRadarClicked);
    NextStep(1);
}

void TutorialSkipButton::OnClick() {
    TutorialManager::instance->EndTutorial();
}

}  // namespace Vantle::UI
