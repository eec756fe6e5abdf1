#pragma once

#include "engine/animator.h"

namespace Vantle::UI {

// Shows that the selected layer takes no drops from this user, and explains it in a pop-up.
class SpectatorModeToggle : public Component {
public:
    static inline Handle<SpectatorModeToggle> instance;

    void SetActive(bool active);
    void TogglePopup();
    void ShowPopup();
    void HidePopup();

    Handle<Animator> animator;
    bool popupShown = false;
    float popupHideDelay = 5;  // seconds

private:
    void WhenWoken() override;

    RoutineHandle hideRoutine_;
};

}  // namespace Vantle::UI
