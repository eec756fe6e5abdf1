/*
 * Keeps a map of the tracked faces, fed by the AR manager's events, and changes the materials of
 * their renderers when a mask is chosen or removed. The list of masks is sorted on waking, and
 * from then on a mask is known by its index in it.
 */
#include "ar/masks/selfie_overlay_manager.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::AR {

void SelfieOverlayManager::WhenWoken() {
    instance = this;
    // Sorting later would make indices already handed out point at other masks. Masks with equal
    // icons keep their given order.
    std::ranges::stable_sort(faceMasks, [this](const FaceMask& a, const FaceMask& b) {
        return CompareInLocale(a.icon, b.icon, ports().device.info().locale) < 0;
    });
}

void SelfieOverlayManager::WhenStarted() {
    VantleARManager::instance->OnFacesAdded.Add(*this, &SelfieOverlayManager::OnFacesAdded);
    VantleARManager::instance->OnFacesRemoved.Add(*this, &SelfieOverlayManager::OnFacesRemoved);
}

void SelfieOverlayManager::OnFacesAdded(const Faces& added) {
    faces.insert(added.begin(), added.end());
}

void SelfieOverlayManager::OnFacesRemoved(const Faces& removed) {
    for (const auto& [id, face] : removed) faces.erase(id);
}

void SelfieOverlayManager::SelectFaceMask(int index) {
    Log("SelectFaceMask", std::to_string(index));
    // NO_MASK is -1 and must pass, hence the signed size in the comparison.
    if (index < NO_MASK || index >= std::ssize(faceMasks)) return;
    selectedFaceMask = index;
    for (const auto& [id, face] : faces) {
        MeshRenderer* renderer = face ? face->object().component<MeshRenderer>() : nullptr;
        if (!renderer) continue;
        if (index == NO_MASK) {
            renderer->setMaterials({});
        } else {
            // NO_MASK leaves a face without materials, so the base set goes back on before the
            // mask's material is set.
            if (renderer->materials().empty()) renderer->setMaterials(faceMaterials);
            renderer->setMaterial(faceMasks[index].material);
        }
    }
}

}  // namespace Vantle::AR
