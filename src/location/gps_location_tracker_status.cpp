#include <fmt/format.h>

#include <array>

#include "engine/scene.h"
#include "location/gps_location_tracker.h"
#include "location/vantle_location_provider.h"
#include "platform/ports.h"

namespace Vantle::Locations {
namespace {

using enum LocationServiceStatus;

constexpr auto POLL_LABEL = "CheckLocationPermissionStatus";
constexpr int MAX_POLL_WAITS = 3;

std::string StatusName(LocationServiceStatus status) {
    return std::array{"Stopped", "Initializing", "Running", "Failed"}.at(static_cast<std::size_t>(status));
}

}  // namespace

void GpsLocationTracker::OnAppPause(bool paused) {
    if (paused) return;
    if (scene().realSeconds() > lastWakeupTime + wakeupLocationResetDelay) firstMeasurement = true;
    lastWakeupTime = scene().realSeconds();
    Log("OnAppPause", "Location service status = " + StatusName(ports().location.status()));
    if (checkingLocationServiceStatus) return;
    Log("OnAppPause", "Restarting Location Provider");
    PositionProvider::instance->provider().Start();
    CheckLocationServiceStatus();
}

void GpsLocationTracker::CheckLocationServiceStatus() {
    if (checkingLocationServiceStatus) return;
    statusPoll_.Stop();
    statusPoll_ = StartRoutine(PollLocationServiceStatus());
}

Routine GpsLocationTracker::PollLocationServiceStatus() {
    checkingLocationServiceStatus = true;
    LocationServiceStatus status = ports().location.status();
    Log(POLL_LABEL, "Started");
    // A listener that fails must not leave the poll marked as running for good.
    LogFailures("location status", [this] { CheckStatusChange(); });
    for (int countdown = MAX_POLL_WAITS; countdown > 0 && (status == Stopped || status == Initializing);
         --countdown) {
        Log(POLL_LABEL, fmt::format("{} {}", StatusName(status), countdown));
        co_await WaitSeconds(1);
        status = ports().location.status();
    }
    LogFailures("location status", [&] {
        if (status == Failed || status == Stopped) GotoAsylum();
        CheckStatusChange();
    });
    checkingLocationServiceStatus = false;
}

void GpsLocationTracker::CheckStatusChange() {
    const LocationServiceStatus status = ports().location.status();
    Log(POLL_LABEL, "Status: " + StatusName(status));
    if (status == lastLocationServiceStatus) return;
    Log(POLL_LABEL,
        "Status changed from " + StatusName(lastLocationServiceStatus) + " to " + StatusName(status));
    lastLocationServiceStatus = status;
    OnLocationServiceStatusChanged.Raise(status);
}

void GpsLocationTracker::GotoAsylum() {
    Log("GotoAsylum", "Location service disabled; teleporting to Vantle Asylum");
    const LocationReading reading = AsylumReading(scene());
    CheckAllLocationUpdates(reading, reading, false);
    if (VantleARPositionProvider::instance) VantleARPositionProvider::instance->SetLastReading(reading);
}

}  // namespace Vantle::Locations
