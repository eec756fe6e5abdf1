/*
 * Fits a panel into the part of the screen that the device leaves free, by turning that area into
 * anchors between 0 and 1. WhenWoken stores the original anchors, Refresh sets new ones from the
 * current screen, and WhenDisabled puts the originals back. SnapToSafeArea moves nothing and only
 * logs the corners of its object.
 */
#include "ui/display/safe_area.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "ui/user_interface_manager.h"

namespace Vantle::UI {
namespace {

// In screen pixels, from the anchors and offsets of the object and its parents.
Area AreaOf(const SceneObject& object, Vec2 screen) {
    const Area outer = object.parent() ? AreaOf(*object.parent(), screen) : Area{0, 0, screen.x, screen.y};
    const auto* rectangle = object.component<RectWidget>();
    // An object without a rectangle passes its parent's area on unchanged.
    if (!rectangle) return outer;
    const Vec2 origin = Vec2(outer.x, outer.y) + rectangle->anchoredPosition();
    const Vec2 size(outer.width, outer.height);
    // Anchors are fractions of the parent, offsets are pixels. In a parent 1000 wide at 0, with no
    // anchored position, anchors 0.1 and 0.9 with offsets 10 and -10 give 110 to 890.
    const Vec2 start = origin + size * rectangle->anchorMin() + rectangle->offsetMin();
    const Vec2 end = origin + size * rectangle->anchorMax() + rectangle->offsetMax();
    return {start.x, start.y, end.x - start.x, end.y - start.y};
}

}  // namespace

void ShrinkToSafeArea::WhenWoken() {
    const DeviceInfo& device = ports().device.info();
    // The component removes itself unless its flag for this kind of device is set.
    if (!(device.isIPhone() && iOS) && !(device.isAndroid() && android)) return DestroyComponent();
    panel = object().component<RectWidget>();
    if (!panel) return;
    originalAnchorMin = panel->anchorMin();
    originalAnchorMax = panel->anchorMax();
}

void ShrinkToSafeArea::WhenDisabled() {
    if (panel) panel->SetAnchors(originalAnchorMin, originalAnchorMax);
}

void ShrinkToSafeArea::Refresh() {
    if (!panel) return;
    Area safe = UserInterfaceManager::deviceSafeArea(ports().screen);
    // Not the rendering resolution: the safe area stays in screen pixels when that is lowered.
    const Vec2 screen = ports().screen.size();
    if (detailedLogging) {
        EngineLog::Info(fmt::format("Vantle -> Safe area for {} {}w x {}h Screen {}w x {}h", debugName,
                                    safe.width, safe.height, screen.x, screen.y));
    }
    // An axis that is not considered counts as wholly free.
    if (!considerX) safe = {0, safe.y, screen.x, safe.height};
    if (!considerY) safe = {safe.x, 0, safe.width, screen.y};
    // The sizes are divisors below.
    if (screen.x == 0 || screen.y == 0) return;

    // Fixed insets replace the device's area once an axis is narrowed and has a positive inset.
    // They are taken off the far end only: on a 1000x2000 screen with a safe height of 1900 and
    // insets of (0, 100), the anchors run from (0, 0) to (1, 0.95).
    const bool fixedInsets =
        (screen.x > safe.width && absoluteValue.x > 0) || (screen.y > safe.height && absoluteValue.y > 0);
    const Vec2 start = fixedInsets ? Vec2(0) : Vec2(safe.x, safe.y);
    const Vec2 end = fixedInsets ? screen - absoluteValue : start + Vec2(safe.width, safe.height);
    const Vec2 min = start / screen, max = end / screen;
    // A negative anchor leaves the panel as it was.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) panel->SetAnchors(min, max);

    if (detailedLogging) {
        EngineLog::Info(fmt::format(
            "Vantle -> Safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", debugName,
            safe.x, safe.y, safe.width, safe.height, screen.x, screen.y));
    }
}

void SnapToSafeArea::WhenStarted() {
    const Area area = AreaOf(object(), ports().screen.size());
    const float right = area.x + area.width, top = area.y + area.height;
    int index = 0;
    for (const Vec2 corner :
         {Vec2(area.x, area.y), Vec2(area.x, top), Vec2(right, top), Vec2(right, area.y)}) {
        EngineLog::Info(fmt::format("World Corner {} : ({:.1f}, {:.1f}, 0.0)", index++, corner.x, corner.y));
    }
}

}  // namespace Vantle::UI
