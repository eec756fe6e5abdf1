/*
 * Places one pin by its item's offset from the camera and highlights it for a while if the item is
 * new. The creator fills in the fields before WhenStarted, which picks the graphic and starts
 * FollowItem.
 */
#include "content/radar/radar_pin.h"

#include "content/placeables/placeable_object.h"
#include "engine/scene.h"

namespace Vantle::UI {
namespace {

constexpr float UPDATE_SECONDS = 0.05f;

}  // namespace

void RadarPin::WhenStarted() {
    rect = object().component<RectWidget>();
    // Not by the item's age, which overflows for one without a creation time.
    const auto newSince =
        scene().now() - std::chrono::round<DateTime::duration>(std::chrono::duration<double>(newThreshold));
    isNew = placeable && placeable->createdAt > newSince;
    (isNew ? highlightGraphic : regularGraphic)->setActive(true);
    // The time runs from the start of the pin, not from the item's creation.
    if (isNew) CallAfter(highlightTimeout, [this] { DeactivateHighlight(); });
    StartRoutine(FollowItem());
}

void RadarPin::DeactivateHighlight() {
    highlightGraphic->setActive(false);
    regularGraphic->setActive(true);
    isNew = false;
}

Routine RadarPin::FollowItem() {
    while (scan) {
        if (placeableTransform && cameraTransform) {
            const Vec3 offset = placeableTransform->position() - cameraTransform->position();
            positionVector = Vec2(offset.x, offset.z) * scaleFactor;
            const float length = glm::length(positionVector);
            // Far items stay on the rim in their true direction: with a limit of 300, (400, 300)
            // has length 500 and becomes (240, 180).
            if (length > distanceLimit) positionVector *= distanceLimit / length;
            rect->setAnchoredPosition(positionVector);
        }
        co_await WaitSeconds(UPDATE_SECONDS);
    }
}

}  // namespace Vantle::UI
