/*
 * Supplies the behaviour that holds with or without an AR session: restarting placement, hiding
 * and showing content, and choosing the near clip plane. Device managers override parts of it and
 * call back into these versions.
 */
#include "ar/vantle_ar_manager.h"

#include "ar/camera_manager.h"
#include "content/placeables/placeables_manager.h"
#include "platform/placement/placement_manager.h"

namespace Vantle::AR {

SceneObject* VantleARAnchor::transform() const {
    return VantleARManager::instance ? VantleARManager::instance->trackablesRoot() : nullptr;
}

void VantleARManager::RestartSession() {
    if (PlacementManager::instance) PlacementManager::instance->Restart();
}

void VantleARManager::RestartSessionDelayed() {
    // RestartSession is virtual, so the delayed call also reaches a derived manager's version.
    CallAfter(1, [this] { RestartSession(); });
}

void VantleARManager::HideAugmentedRealityContent() {
    if (PlaceablesManager::instance) PlaceablesManager::instance->HidePlaceables();
    SetTemporaryPlaceablesState(false);
}

void VantleARManager::ShowAugmentedRealityContent() {
    if (PlaceablesManager::instance) PlaceablesManager::instance->ShowPlaceables();
    SetTemporaryPlaceablesState(true);
}

void VantleARManager::SetTemporaryPlaceablesState(bool active) {
    const SceneObject* root = trackablesRoot();
    // The plain manager has no root, so only the placeables manager's content is switched there.
    if (!root) return;
    for (auto* item : root->FindAllInChildren<PlaceableObject>(true)) item->object().setActive(active);
}

void VantleARManager::SetCameraFacingDirection(VantleARCameraFacingDirection direction) {
    // None gets the world plane too, as only User is told apart.
    UI::CameraManager::instance->arCamera->nearClipPlane =
        direction == VantleARCameraFacingDirection::User ? userNearClipPlane : worldNearClipPlane;
}

// The position is ignored: the plain anchor looks up the trackables root each time it is asked.
std::unique_ptr<VantleARAnchor> VantleARManager::AddAnchor(Vec3) {
    return std::make_unique<VantleARAnchor>();
}

}  // namespace Vantle::AR
