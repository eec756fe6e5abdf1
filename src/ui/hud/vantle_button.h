#pragma once

#include <string>

#include "engine/component.h"

namespace Vantle::UI {

// Drops a spot here and now, without a capture.
class VantleButton : public Component {
public:
    static inline Handle<VantleButton> instance;

    void OnClick();

    std::string spotType = "seq:hunt:treasure:stop";
    Event<> OnClicked;

private:
    void WhenWoken() override { instance = this; }
    Routine RecordTeaser(std::string spotId);

    RoutineHandle teaserRoutine_;
};

}  // namespace Vantle::UI
