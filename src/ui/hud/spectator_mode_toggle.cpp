/*
 * Opens and closes a pop-up through animator triggers, and closes it by itself after a delay. The
 * popupShown flag keeps a repeated call from firing a trigger twice.
 */
#include "ui/hud/spectator_mode_toggle.h"

#include "engine/scene_object.h"

namespace Vantle::UI {

void SpectatorModeToggle::WhenWoken() {
    instance = this;
    animator = object().component<Animator>();
}

void SpectatorModeToggle::SetActive(bool active) {
    object().SetChildrenActive(active);
}

void SpectatorModeToggle::TogglePopup() {
    popupShown ? HidePopup() : ShowPopup();
}

void SpectatorModeToggle::ShowPopup() {
    if (popupShown) return;
    animator->SetTrigger("ShowPopup");
    popupShown = true;
    // Opened at 0 seconds, closed at 2 and reopened at 4, the pop-up would otherwise be closed at
    // 5 by the first timer instead of at 9.
    hideRoutine_.Stop();
    hideRoutine_ = CallAfter(popupHideDelay, [this] { HidePopup(); });
}

void SpectatorModeToggle::HidePopup() {
    if (!popupShown) return;
    animator->SetTrigger("HidePopup");
    popupShown = false;
}

}  // namespace Vantle::UI
