#pragma once

#include "engine/component.h"

namespace Vantle::UI {

// Opens the map page.
class RadarButton : public Component {
public:
    static inline Handle<RadarButton> instance;

    void OnButtonClick();

    Event<> OnClick;

private:
    void WhenWoken() override { instance = this; }
};

}  // namespace Vantle::UI
