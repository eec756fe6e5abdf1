/*
 * Shows a text and blends its colour towards fadeOutColor when its time is over. For a fading
 * text, Set works out both instants in advance and EachFrame compares the clock with them.
 */
#include "ui/hud/status_display.h"

#include <algorithm>

#include "engine/scene.h"

namespace Vantle::UI {

void StatusDisplay::WhenWoken() {
    instance = this;
    status = object().FindInChildren<TextWidget>();
    if (status) status->setText("");
}

void StatusDisplay::Set(const std::string& text, bool fade) {
    if (!status) return;
    status->setText(text);
    status->setColor(fadeInColor);
    if (fade) displayTimer = scene().realSeconds() + displayTime;
    fadeOutTimer = fade ? displayTimer + fadeOutTime : 0;
}

void StatusDisplay::EachFrame() {
    const double now = scene().realSeconds();
    if (!status || now < displayTimer) return;
    if (now >= fadeOutTimer) {
        status->setColor(fadeOutColor);
        displayTimer = fadeOutTimer = 0;
        return;
    }
    // Set at second 10, the default times give 12 and 13. At 12.5 the share is 0.5, and from 12.9
    // on the final colour is used.
    const auto share = static_cast<float>((now - displayTimer) / fadeOutTime);
    status->setColor(glm::mix(fadeInColor, fadeOutColor, share >= 0.9f ? 1 : std::max(share, 0.0f)));
}

}  // namespace Vantle::UI
