/*
 * Fills the grid with one item per mask and passes clicks on to the overlay manager, which puts
 * the mask on or takes it off.
 */
#include "ar/masks/face_masks_picker.h"

#include "ar/masks/face_masks_grid.h"

namespace Vantle::UI {

using AR::SelfieOverlayManager;

void FaceMasksPicker::WhenStarted() {
    animator = object().component<Animator>();
    PopulateFaceMasks();
    // The grid keeps this callback, which captures the picker, so it is bound to the picker's
    // lifetime.
    faceMasksGridView->OnCellClicked(WhileAlive(*this, [this](int index) { CellClicked(index); }));
}

void FaceMasksPicker::PopulateFaceMasks() {
    std::vector<FaceMasksGridItem> items;
    // Items keep the order of faceMasks, so a cell's index is also its mask's index.
    for (const AR::FaceMask& mask : SelfieOverlayManager::instance->faceMasks) items.push_back({mask});
    faceMasksGridView->UpdateContents(std::move(items));
}

void FaceMasksPicker::SetActive(bool open) {
    if (animator) animator->SetBool("Open", open);
}

void FaceMasksPicker::CellClicked(int index) {
    SelfieOverlayManager::instance->SelectFaceMask(index);
}

void FaceMasksPickerRemoveButton::OnClick() {
    SelfieOverlayManager::instance->RemoveFaceMask();
}

}  // namespace Vantle::UI
