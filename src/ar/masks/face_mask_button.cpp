/*
 * Shows and hides the button through its animator and opens the mask picker on a click.
 */
#include "ar/masks/face_mask_button.h"

#include "ar/masks/face_masks_picker.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/ports.h"

namespace Vantle::UI {

void FaceMaskButton::WhenStarted() {
    animator = object().component<Animator>();
}

void FaceMaskButton::Show() {
    if (!ports().device.info().isAndroid()) SetActive(true);
}

void FaceMaskButton::SetActive(bool shown) {
    // Until WhenStarted has found an animator, a call is dropped and not made up for later.
    if (animator) animator->SetBool("Shown", shown);
}

void FaceMaskButton::OnClicked() {
    FaceMasksPicker::instance->SetActive(true);
}

}  // namespace Vantle::UI
