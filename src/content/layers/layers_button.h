#pragma once

#include "engine/component.h"

namespace Vantle::UI {

// Opens the layer-management page, on a click or on a swipe to the left.
class LayersButton : public Component {
public:
    void OnClick();

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
