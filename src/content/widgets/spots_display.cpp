/*
 * Shows the names of the tracked spots and rebuilds the list lazily. Spot events only set
 * outdated_, and text() does the work when the list is next wanted.
 */
#include "content/widgets/spots_display.h"

#include "content/spots/spot_tracker.h"

namespace Vantle::UI {

void SpotsDisplay::WhenStarted() {
    const auto outdate = [this](Spot&) { outdated_ = true; };
    SpotTracker::instance->OnAdded.Add(*this, outdate);
    SpotTracker::instance->OnRemoved.Add(*this, outdate);
    display_ = object().component<TextWidget>();
    UpdateDisplay();
}

void SpotsDisplay::LateEachFrame() {
    // However many spots came or went in the frame, this costs one rebuild.
    if (show && outdated_) UpdateDisplay();
}

const std::string& SpotsDisplay::text() {
    // Reads and clears the flag in one step; an unchanged list comes from the cache.
    if (!std::exchange(outdated_, false)) return text_;
    text_.clear();
    for (const auto& [id, spot] : SpotTracker::instance->spots) {
        // The handle of a destroyed spot is empty, and is passed over.
        if (spot) text_ += spot->name() + '\n';
    }
    return text_;
}

void SpotsDisplay::Toggle() {
    show = !show;
    UpdateDisplay();
}

void SpotsDisplay::UpdateDisplay() {
    if (display_) display_->setText(show ? text() : "");
}

}  // namespace Vantle::UI
