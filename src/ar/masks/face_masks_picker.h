#pragma once

#include "engine/animator.h"

namespace Vantle::UI {

class FaceMasksGridView;

// The sheet with the grid of masks. It slides in while its animator's "Open" is set.
class FaceMasksPicker : public Component {
public:
    static inline Handle<FaceMasksPicker> instance;

    void PopulateFaceMasks();
    void SetActive(bool open);
    void CellClicked(int index);

    Handle<Animator> animator;
    Handle<FaceMasksGridView> faceMasksGridView;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
};

class FaceMasksPickerRemoveButton : public Component {
public:
    void OnClick();
};

// The screen around the open picker, where a tap closes it.
class FaceTapZone : public Component {
public:
    static inline Handle<FaceTapZone> instance;

    void OnTapped() { FaceMasksPicker::instance->SetActive(false); }

private:
    void WhenWoken() override { instance = this; }
};

}  // namespace Vantle::UI
