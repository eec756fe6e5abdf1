/*
 * Shows one percentage as text and as a filled image, on a canvas that starts hidden and at zero.
 */
#include "capture/progress_bar.h"

#include "engine/scene_object.h"

namespace Vantle::UI {

void ProgressBar::WhenWoken() {
    instance = this;
    Hide();
    Reset();
}

void ProgressBar::Show() {
    canvas->setActive(true);
}

void ProgressBar::Hide() {
    canvas->setActive(false);
}

void ProgressBar::SetProgress(float percent) {
    // The cast drops the fraction: 42.9 reads 42% while the image fills to 0.429.
    percentage->setText(std::to_string(static_cast<int>(percent)) + "%");
    progress->setFillAmount(percent / 100);
}

}  // namespace Vantle::UI
