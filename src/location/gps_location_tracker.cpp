#include "location/gps_location_tracker.h"

#include <fmt/format.h>

#include "app/application_manager.h"
#include "engine/scene.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/placement/placement_manager.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "users/user_manager.h"

namespace Vantle::Locations {

using Networking::NetworkConnectionManager;
using Users::UserManager;

void GpsLocationTracker::WhenWoken() {
    instance = this;
    lastWakeupTime = scene().realSeconds();
}

void GpsLocationTracker::WhenStarted() {
    Log("Start");
    UserManager::instance->OnLoggedIn.Add(*this, [this](const auto&) {
        if (lastAcceptedLocation.empty()) SendPosition();
    });
    OnLocationUpdated.Add(*this, &GpsLocationTracker::UpdatePosition);
    // The next reading then has the sources subscribe on the new connection.
    NetworkConnectionManager::instance->OnClosed.Add(*this, [this](auto&&...) { firstMeasurement = true; });
}

void GpsLocationTracker::StartTracking() {
    Log("StartTracking");
    if (!PositionProvider::instance) return;
    PositionProvider::instance->provider().OnLocationUpdated.Add(
        *this, &GpsLocationTracker::OnProviderLocationUpdated);
    App::ApplicationManager::instance->OnAppPause.Add(*this, &GpsLocationTracker::OnAppPause);
    CheckLocationServiceStatus();
}

void GpsLocationTracker::OnProviderLocationUpdated(const LocationReading& current,
                                                   const LocationReading& last) {
    CheckAllLocationUpdates(current, last, true);
}

void GpsLocationTracker::CheckAllLocationUpdates(LocationReading current, LocationReading last,
                                                 bool maySettle) {
    delayedReading_.Stop();
    const double settlingLeft = lastWakeupTime + wakeUpLocationUpdateDelay - scene().realSeconds();
    if (maySettle && settlingLeft > 0 && !ports().device.info().isEditor()) {
        Log("CheckAllLocationUpdates", "Within wakeup time, delay location update");
        delayedReading_ = CallAfter(settlingLeft, [this, current, last] {
            Log("CheckAllLocationUpdates", "Firing delayed location update");
            CheckAllLocationUpdates(current, last, false);
        });
        return;
    }
    Log("CheckAllLocationUpdates", "Firing location updates");
    Log("CheckAllLocationUpdates",
        "Firing OnLocationUpdated " + NumberText(current.longitude) + ":" + NumberText(current.latitude));
    OnLocationUpdated.Raise(current, last);
    CheckSignificantDistance(current, last);
    CheckRetrievalDistance(current, last);
    CheckRecalibration(current);
    firstMeasurement = false;
}

void GpsLocationTracker::CheckSignificantDistance(const LocationReading& current,
                                                  const LocationReading& last) {
    const double distance = HorizontalDistance(current, lastSignificantLocation);
    Log("CheckSignificantDistance",
        fmt::format("Last measurement: {}m Last significant location: {}m\n{} <-> {}",
                    NumberText(HorizontalDistance(current, last)), NumberText(distance), current.ToString(),
                    last.ToString()));
    if (distance < significantDistance && !firstMeasurement) return;
    lastSignificantLocation = current;
    if (!OnBeyondSignificantDistance.HasListeners()) return;
    Log("CheckSignificantDistance", "Beyond significant distance: " + NumberText(distance) + "m");
    OnBeyondSignificantDistance.Raise(current, current);
}

void GpsLocationTracker::CheckRetrievalDistance(const LocationReading& current, const LocationReading& last) {
    Log("CheckRetrievalDistance", current.ToString() + " <-> " + last.ToString());
    const double distance = HorizontalDistance(current, lastRetrievalLocation);
    if (distance < retrievalDistance && !firstMeasurement) return;
    lastRetrievalLocation = current;
    if (!OnBeyondRetrievalDistance.HasListeners()) return;
    Play(updateSound);
    Log("CheckRetrievalDistance", "Beyond retrieval distance: " + NumberText(distance) + "m");
    OnBeyondRetrievalDistance.Raise(current, current);
}

void GpsLocationTracker::CheckRecalibration(const LocationReading& current) {
    if (lastRecalibrationLocation.empty()) {
        lastRecalibrationLocation = current;
        return;
    }
    const double distance = HorizontalDistance(current, lastRecalibrationLocation);
    if (distance < recalibrationDistance) return;
    lastRecalibrationLocation = current;
    Log("CheckRecalibration", "Last location beyond recalibration distance: " + NumberText(distance) + "m");
    Recalibrate();
}

void GpsLocationTracker::Recalibrate() {
    if (recalibrating) {
        Log("Recalibrate", "Recalibration already in progress; preventing recalibration");
        return;
    }
    Log("Recalibrate", "Recalibrating");
    OnBeforeRecalibration.Raise();
    recalibrating = true;
    if (PlacementManager::instance) PlacementManager::instance->Restart();
    CallAfter(recalibrationWaitTime, [this] {
        recalibrating = false;
        OnAfterRecalibration.Raise();
    });
}

void GpsLocationTracker::UpdatePosition(const LocationReading& current, const LocationReading&) {
    const LocationReading& accepted = lastAcceptedLocation;
    if (current.latitude == accepted.latitude && current.longitude == accepted.longitude &&
        current.altitude == accepted.altitude) {
        return;
    }
    lastAcceptedLocation = current;
    SendPosition();
}

void GpsLocationTracker::SendPosition() {
    NetworkConnectionManager& network = *NetworkConnectionManager::instance;
    if (!enableUserTracking || !network.connected() || !UserManager::instance->loggedIn) return;
    const Json parameter = {{"position", LocationUtils::JSONFromLocation(lastAcceptedLocation)}};
    Play(sendSound);
    network.Call("tracking:setCurrentPosition", {parameter});
}

void GpsLocationTracker::Play(const AudioClip& clip) const {
    if (audioOnLocationUpdate && audioSource) audioSource->PlayOneShot(clip);
}

void GpsLocationTracker::Log(std::string_view method, std::string_view message) const {
    if (detailedLogging)
        EngineLog::Info(fmt::format("Vantle -> GpsLocationTracker.{} -> {}", method, message));
}

}  // namespace Vantle::Locations
