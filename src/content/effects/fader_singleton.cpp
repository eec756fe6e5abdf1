/*
 * Watches a list of switched-off objects and switches each on again once it is farther than
 * reactivateDist from the camera's centre point. Objects that have since been destroyed drop out
 * of the list.
 */
#include "content/effects/fader_singleton.h"

#include <algorithm>

#include "ar/camera_manager.h"

namespace Vantle {

float DistanceFromCameraCenter(const SceneObject& object) {
    const Camera& camera = *UI::CameraManager::instance->activeCamera;
    return glm::distance(object.position(),
                         camera.ScreenPointToWorld(camera.pixelSize() / 2, camera.nearClipPlane));
}

void FaderSingleton::WhenWoken() {
    // A later instance destroys its own object, so the first one stays in charge.
    if (Instance) return object().Destroy();
    Instance = this;
}

void FaderSingleton::EachFrame() {
    // The list is emptied first and refilled with those still near, so calls that setActive sets
    // off can change it without upsetting the loop. At the default 6 m, an object at 5 m is listed
    // again and one at 7 m comes back.
    for (const Handle<SceneObject>& object : std::exchange(deactivatedVantles, {})) {
        if (!object) continue;
        if (DistanceFromCameraCenter(*object) > reactivateDist) {
            object->setActive(true);
        } else {
            deactivatedVantles.push_back(object);
        }
    }
}

void FaderSingleton::addDeactivated(SceneObject& object) {
    if (!object.active()) deactivatedVantles.emplace_back(object);
}

void FaderSingleton::removeDeactivated(SceneObject& object) {
    const auto listed = std::ranges::find(deactivatedVantles, Handle<SceneObject>(object));
    if (listed != deactivatedVantles.end()) deactivatedVantles.erase(listed);
}

}  // namespace Vantle
