/*
 * Widgets that follow the location tracker: they subscribe when started and change nothing until
 * its first event. The notice listens to both readings and service status, and whichever event
 * came last decides whether it is on.
 */
#include "content/widgets/location_widgets.h"

#include <cmath>

#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "location/gps_location_tracker.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::Locations {

void LocationServiceDisabled::WhenStarted() {
    GpsLocationTracker& tracker = *GpsLocationTracker::instance;
    tracker.OnLocationUpdated.Add(*this, [this](const LocationReading& current, const LocationReading&) {
        // Without a service the tracker reports 0, 0.
        constexpr float TOLERANCE_DEGREES = 0.0005f;
        // Both coordinates must be near zero: 0.0003, -0.0002 turns the notice on, while 0.0003,
        // 10 turns it off, being a real place near the equator or the meridian.
        object().SetChildrenActive(std::abs(current.latitude) <= TOLERANCE_DEGREES &&
                                   std::abs(current.longitude) <= TOLERANCE_DEGREES);
    });
    tracker.OnLocationServiceStatusChanged.Add(*this, [this](LocationServiceStatus status) {
        // While the service is initializing the notice stays as it was; of the other states only
        // Running turns it off.
        if (status != LocationServiceStatus::Initializing)
            object().SetChildrenActive(status != LocationServiceStatus::Running);
    });
}

}  // namespace Vantle::Locations

namespace Vantle::UI {

void LatLonDisplay::WhenStarted() {
    Locations::GpsLocationTracker::instance->OnLocationUpdated.Add(
        *this, [this](const LocationReading& current, const LocationReading&) {
            // The choice is read anew for each reading, so a change of infoToShow appears with the
            // next one.
            const bool latitude = infoToShow == latlon::latitude;
            const std::string number = LocalNumberText(latitude ? current.latitude : current.longitude,
                                                       ports().device.info().decimalSeparator);
            object().component<TextWidget>()->setText(number + (latitude ? " Lat" : " Lon"));
        });
}

}  // namespace Vantle::UI
