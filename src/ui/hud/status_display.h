#pragma once

#include <string>

#include "engine/widgets.h"

namespace Vantle::UI {

// A text that stays for a moment and then fades.
class StatusDisplay : public Component {
public:
    static inline Handle<StatusDisplay> instance;

    void Set(const std::string& text, bool fade = true);

    Handle<TextWidget> status;
    float displayTime = 2, fadeOutTime = 1;  // seconds
    Color fadeInColor = WHITE;
    Color fadeOutColor{1, 1, 1, 0};
    // Instants in real seconds since launch; 0 when idle.
    double displayTimer = 0, fadeOutTimer = 0;

private:
    void WhenWoken() override;
    void EachFrame() override;
};

}  // namespace Vantle::UI
