/*
 * Chooses on waking between the AR camera and the desktop one, hangs the optional activators on
 * the chosen camera's object and hands that object to placement.
 */
#include "ar/camera_manager.h"

#include "content/activation/activate_vantle_on_enter.h"
#include "content/activation/activate_vantle_on_tap.h"
#include "platform/device.h"
#include "platform/placement/placement_manager.h"
#include "platform/ports.h"

namespace Vantle::UI {

void CameraManager::WhenWoken() {
    instance = this;
    const DeviceInfo& device = ports().device.info();
    // With useARRemote the desktop editor counts as a tracking device too, so the AR camera is
    // taken there as well.
    const bool tracksWorld = useARRemote || device.isAndroid() || device.isIPhone();
    activeCamera = tracksWorld ? arCamera : devCamera;
    if (tracksWorld) devCamera->object().setActive(false);
    if (useARRemote && editorBackground) editorBackground->setActive(false);

    SceneObject& camera = activeCamera->object();
    if (tapVantles) camera.Add<ActivateVantleOnTap>().placedObjTag = PLACED_OBJECT_TAG;
    if (enterVantles) camera.Add<ActivateVantleOnEnter>().placedObjTag = PLACED_OBJECT_TAG;
    if (PlacementManager::instance) PlacementManager::instance->camera = camera;
}

Util::DeviceOrientation CameraManager::deviceOrientation() const {
    // Only the roll about z of the local rotation counts, so a turn of the parent object changes
    // nothing.
    return Util::NativeDeviceOrientation::AngleToOrientation(
        AnglesOf(activeCamera->object().localRotation()).z);
}

}  // namespace Vantle::UI
