#pragma once

#include <string>
#include <vector>

#include "ar/vantle_ar_manager.h"
#include "engine/renderer.h"
#include "util/logging.h"

namespace Vantle::AR {

struct FaceMask {
    Material material;
    std::string icon;  // the name of a built-in picture
};

// Puts the chosen mask on the faces that are tracked at that moment.
class SelfieOverlayManager : public Component, public Util::ILoggable {
public:
    static constexpr int NO_MASK = -1;
    static inline Handle<SelfieOverlayManager> instance;

    // An index that is neither a mask's nor NO_MASK changes nothing.
    void SelectFaceMask(int index);
    void RemoveFaceMask() { SelectFaceMask(NO_MASK); }

    // Sorted by their icons on waking.
    std::vector<FaceMask> faceMasks;
    Faces faces;
    int selectedFaceMask = NO_MASK;
    // For a face that has no materials yet.
    std::vector<Material> faceMaterials{Material()};

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void OnFacesAdded(const Faces& added);
    void OnFacesRemoved(const Faces& removed);
};

}  // namespace Vantle::AR
