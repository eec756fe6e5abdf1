/*
 * Builds the objects that deal with the device's location. BuildLocation puts the position
 * provider, the placement manager, the tracker and the service manager on one object, while the
 * service proxy gets its own at the root. MakeProvider chooses the source of readings, which the
 * position provider then takes over.
 */
#include "location/gps_location_tracker.h"
#include "location/location_service_manager.h"
#include "location/location_service_proxy.h"
#include "location/vantle_location_provider.h"
#include "platform/placement/placement_manager.h"
#include "platform/ports.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace Locations;

// The choice is made once, during the build. Without the setting the plain device provider is
// used.
std::unique_ptr<DeviceLocationProvider> MakeProvider(Scene& scene, SceneConfig& config) {
    if (config.Value("location.keepLastReading", false))
        return std::make_unique<VantleLocationProvider>(scene);
    return std::make_unique<DeviceLocationProvider>(scene.ports().location);
}

}  // namespace

void BuildLocation(Scene& scene, SceneConfig& config) {
    SceneObject& location = scene.root().CreateChild("Location");
    location.Add<VantleARPositionProvider>(MakeProvider(scene, config));
    location.Add<PlacementManager>();

    auto& tracker = location.Add<GpsLocationTracker>();
    tracker.audioSource = location.Add<AudioSource>();
    tracker.updateSound = "location-update";
    tracker.sendSound = "location-send";
    tracker.detailedLogging = config.verbose();
    config.Apply("location.enableUserTracking", tracker.enableUserTracking);
    config.Apply("location.audioOnLocationUpdate", tracker.audioOnLocationUpdate);
    config.Apply("location.retrievalDistance", tracker.retrievalDistance);

    auto& services = location.Add<Service::LocationServiceManager>();
    // The names have to follow the order of the enumeration, since "android" is stored as 0, "ios"
    // as 1 and "stub" as 2.
    config.Apply("location.backgroundService", services.serviceKind, {"android", "ios", "stub"});
    AddChild<LocationServiceProxy>(scene.root(), "LocationServiceProxy");
}

}  // namespace Vantle::Sections
