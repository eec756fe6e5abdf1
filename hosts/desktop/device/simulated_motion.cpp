/*
 * Moves the walker on each frame by the keys held in the window, and chooses where the location
 * comes from: the system, a log file, or the walker itself.
 */
#include "device/simulated_motion.h"

#include <QDateTime>
#include <QQuickItem>

#include "adapters/qt_location_service.h"
#include "device/simulated_location.h"
#include "host.h"

namespace Vantle::Desktop {
namespace {

// The window already holds back what is typed into a text field.
bool PageHasKeyboard(const QQuickWindow& window) {
    // The focus may be on an item inside the web view, so this climbs through the parents to the
    // nearest one. A hidden web view that kept the focus doesn't count.
    for (const QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickWebEngineView")) return item->isVisible();
    }
    return false;
}

}  // namespace

SimulatedMotion::SimulatedMotion(Host& host, const Permissions& permissions) {
    using Kind = Options::LocationSource::Kind;
    const Options::LocationSource& source = host.options.location;
    walker.heading = NormalizeDegrees(static_cast<float>(source.heading));
    host.OnFrame.Add(*this, [this, &host](Scene& scene, float seconds) {
        const bool free = !PageHasKeyboard(host.window);
        // While a page has the keyboard each key reads as not held, but the walker still advances
        // by the frame's time.
        walker.Advance(seconds, [&](std::string_view key) { return free && scene.input().keyHeld(key); });
    });

    const auto compass = [this] { return walker.heading; };
    if (source.kind == Kind::System) {
        location = std::make_unique<QtLocationService>(compass);
    } else if (source.kind == Kind::NmeaFile) {
        location = std::make_unique<QtLocationService>(compass, QString::fromStdString(source.file));
    } else {
        // Only on Android does the location depend on the permission; other platforms count as
        // allowed. It is asked anew at each check, so a grant given later takes effect.
        const auto allowed = [&host, &permissions] {
            return host.options.platform != RuntimePlatform::Android ||
                   permissions.Granted(FINE_LOCATION_PERMISSION);
        };
        auto gps =
            std::make_unique<SimulatedLocation>(walker, Location(source.latitude, source.longitude), allowed);
        // Added after the walker's own handler, as Update expects a walker that has moved. The
        // reference stays good when the pointer is moved into the field below, since the object
        // itself stays where it is.
        host.OnFrame.Add(*this, [&gps = *gps](Scene&, float) {
            gps.Update(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000);
        });
        location = std::move(gps);
    }
}

}  // namespace Vantle::Desktop
