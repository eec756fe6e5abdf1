/*
 * Measures the distance from the camera at a fixed rate and shows or hides the item by its range.
 * Enabling starts the scan, provided an item is found, and each check picks a camera and passes
 * the distance to SetVisibility. Without a camera the check changes nothing.
 */
#include "content/effects/hide_outside_range.h"

#include <cmath>

#include "ar/camera_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle {

PlaceableObject* HideOutsideRange::item() const {
    return placeable ? placeable.get() : object().FindInChildren<PlaceableObject>();
}

void HideOutsideRange::WhenEnabled() {
    if (item()) StartRoutine(Scan());
}

// A clone has its range and its place only a frame from now, and would else show for a whole scan.
void HideOutsideRange::WhenStarted() {
    CallAfter(0, [this] { Check(); });
}

Routine HideOutsideRange::Scan() {
    while (true) {
        Check();
        co_await WaitSeconds(scanRate);
    }
}

void HideOutsideRange::Check() {
    const SceneObject* camera = cameraTransform.get();
    const auto& cameras = UI::CameraManager::instance;
    if (!camera && cameras && cameras->activeCamera) camera = &cameras->activeCamera->object();
    if (camera) SetVisibility(glm::distance(object().position(), camera->position()));
}

void HideOutsideRange::SetVisibility(float distance) {
    PlaceableObject* target = item();
    const float range = target ? target->range.value_or(0) : 0;
    // A missing range counts as 0, and then the visibility and the label are left alone.
    if (range == 0) return;
    // Between the two limits the item keeps its state, so it does not flicker at the edge. With a
    // range of 20 and a delta of 2 it shows below 20 m and hides beyond 22 m.
    if (distance < range) {
        target->Show();
    } else if (distance > range + delta) {
        // Gets false at the first check that finds a range, and true from then on.
        target->Hide(!initialCheck);
    }
    initialCheck = false;

    if (!showDistance || !distanceDisplay) return;
    // Rounds to one decimal: 12.34 becomes 123 tenths and then 12.3. The division is done in
    // double, as a float's 12.3 would carry stray digits.
    const double rounded = static_cast<double>(std::nearbyint(distance * 10)) / 10;
    distanceDisplay->setText(LocalNumberText(rounded, ports().device.info().decimalSeparator) + "m");
}

}  // namespace Vantle
