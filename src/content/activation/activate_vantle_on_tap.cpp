/*
 * Looks in each frame for a press that began on the world rather than on the interface, casts a
 * ray from the active camera through that point and activates the item it hits.
 */
#include "content/activation/activate_vantle_on_tap.h"

#include "ar/camera_manager.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/ports.h"

namespace Vantle {
namespace {

// Where a press began on the world in this frame.
std::optional<Vec2> TapOnWorld(const Input& input) {
    // Only the first finger counts; if it is on the interface, the pointer is not looked at
    // either.
    const Touch* touch = input.touches().empty() ? nullptr : &input.touches().front();
    if (touch && touch->overInterface) return std::nullopt;
    if (input.pointerWentDown()) {
        return input.pointerOverInterface() ? std::nullopt : std::optional(input.pointerPosition());
    }
    return touch && touch->phase == TouchPhase::Began ? std::optional(touch->position) : std::nullopt;
}

}  // namespace

void ActivateVantleOnTap::EachFrame() {
    const std::optional<Vec2> tap = interactable ? TapOnWorld(scene().input()) : std::nullopt;
    // In the Windows editor an open page or dialog does not block taps.
    if (!tap || (CoveredByPageOrDialog() && !ports().device.info().isWindowsEditor())) return;
    const Ray ray = UI::CameraManager::instance->activeCamera->ScreenPointToRay(*tap);
    const auto hit = scene().physics().RayCast(ray, CLICKABLE_LAYER);
    PlaceableObject* item = hit ? ItemOf(*hit->collider) : nullptr;
    if (!item) return;
    Activate(*item, true);
    // Listeners may hear this before the dialog opens, as the select animation can delay it.
    OnVantleTapped.Raise(*item);
}

}  // namespace Vantle
