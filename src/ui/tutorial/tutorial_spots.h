#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace Vantle::UI {

// On a child of the tutorial object. Lays the practice spots out on a ring around the user, and reveals
// them one by one once the server has made them real.
class TutorialSpots : public Component {
public:
    float dropDelay = 1;  // seconds
    std::vector<std::string> spotIds;
    std::size_t spotsDropped = 0;  // how many have been revealed

private:
    void WhenStarted() override;
    void WhenEnabled() override { ResumeReveal(); }

    void LayOutRing();
    void ResumeReveal();
    Routine Reveal();

    bool confirmed_ = false;
    RoutineHandle reveal_;
};

}  // namespace Vantle::UI
