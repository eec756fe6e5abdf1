#pragma once

#include <algorithm>

#include "engine/widgets.h"

// What the sliding rows and their dot have in common.
namespace Vantle::UI {

// One frame of a slide. The share of the way that it covers grows with the slide's age, so the slide
// starts gently and is over after one second at the latest.
inline float SlideToward(float current, float target, float secondsSinceStart) {
    return secondsSinceStart >= 1 ? target : current + (target - current) * std::max(secondsSinceStart, 0.f);
}

// Shifts a row of pages, each as wide as the row's parent, so that the given one is in view.
inline void ShowRowAt(RectWidget& row, float page) {
    row.SetAnchors({0 - page, row.anchorMin().y}, {1 - page, row.anchorMax().y});
    row.setAnchoredPosition({0, 0});
}

}  // namespace Vantle::UI
