#pragma once

#include <string_view>

#include "engine/audio_source.h"
#include "platform/placement/location_provider.h"

namespace Vantle::Locations {

// Turns the provider's readings into the app's location events, and reports the position to the server.
class GpsLocationTracker : public Component {
public:
    static inline Handle<GpsLocationTracker> instance;

    void StartTracking();
    // `spawnDistance` ahead of the user along the compass heading, on a great circle.
    Location getSpawnPositionAlternative() const;
    // The same step on a flat earth.
    Location getSpawnPosition() const;
    void Recalibrate();

    // Distances are in metres, times in seconds.
    float spawnDistance = 5;
    double significantDistance = 50;
    double recalibrationDistance = 15;
    double retrievalDistance = 50;
    LocationReading lastAcceptedLocation, lastSignificantLocation, lastRetrievalLocation,
        lastRecalibrationLocation;

    LocationEvent OnLocationUpdated;
    // Both arguments of these two are the new reading.
    LocationEvent OnBeyondSignificantDistance, OnBeyondRetrievalDistance;
    Event<LocationServiceStatus> OnLocationServiceStatusChanged;
    Event<> OnBeforeRecalibration, OnAfterRecalibration;

    bool audioOnLocationUpdate = false;
    Handle<AudioSource> audioSource;
    AudioClip updateSound, sendSound;
    double earthRadius = 6378.137f;  // kilometres
    bool detailedLogging = false;
    bool firstMeasurement = true;
    bool recalibrating = false;
    float recalibrationWaitTime = 2;
    double lastWakeupTime = 0;  // real time
    float wakeUpLocationUpdateDelay = 2;
    float wakeupLocationResetDelay = 120;
    bool enableUserTracking = false;
    LocationServiceStatus lastLocationServiceStatus = LocationServiceStatus::Stopped;
    bool checkingLocationServiceStatus = false;

private:
    void WhenWoken() override;
    void WhenStarted() override;

    void OnProviderLocationUpdated(const LocationReading& current, const LocationReading& last);
    void CheckAllLocationUpdates(LocationReading current, LocationReading last, bool maySettle);
    void CheckSignificantDistance(const LocationReading& current, const LocationReading& last);
    void CheckRetrievalDistance(const LocationReading& current, const LocationReading& last);
    void CheckRecalibration(const LocationReading& current);
    void UpdatePosition(const LocationReading& current, const LocationReading& last);
    void SendPosition();

    void OnAppPause(bool paused);
    void CheckLocationServiceStatus();
    Routine PollLocationServiceStatus();
    void CheckStatusChange();
    void GotoAsylum();

    void Play(const AudioClip& clip) const;
    void Log(std::string_view method, std::string_view message = {}) const;

    RoutineHandle delayedReading_, statusPoll_;
};

}  // namespace Vantle::Locations
