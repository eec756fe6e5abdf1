#pragma once

#include "engine/animator.h"

namespace Vantle::UI {

// Opens the picker. It is there while its animator's "Shown" is set.
class FaceMaskButton : public Component {
public:
    static inline Handle<FaceMaskButton> instance;

    // Does nothing on Android.
    void Show();
    void Hide() { SetActive(false); }
    void SetActive(bool shown);
    void OnClicked();

    Handle<Animator> animator;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
};

}  // namespace Vantle::UI
