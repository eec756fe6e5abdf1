/*
 * Requests tutorial spots for the user's position and places a tutorial object when they arrive.
 * StartTutorial finds or awaits a location, StartAt sends the request, and TakePlaceholders keeps
 * the answer. DropTutorialSpots later sends the kept spots back to the server.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "app/settings_manager.h"
#include "location/gps_location_tracker.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "ui/user_interface_manager.h"

namespace Vantle::UI {

using Locations::GpsLocationTracker;
using Networking::MethodCall;
using Networking::NetworkConnectionManager;

void TutorialManager::StartTutorial() {
    GpsLocationTracker& tracker = *GpsLocationTracker::instance;
    // A timestamp of 0 stands for no accepted reading yet.
    if (tracker.lastAcceptedLocation.timestamp != 0) return StartAt(tracker.lastAcceptedLocation);
    // A second call while still waiting replaces the first handler, so that one reading doesn't
    // start the tutorial twice.
    tracker.OnLocationUpdated.Remove(awaitedReading_);
    awaitedReading_ = tracker.OnLocationUpdated.Add(
        *this, [this](const LocationReading& current, const LocationReading&) { StartAt(current); });
}

void TutorialManager::StartAt(const LocationReading& reading) {
    // One reading is enough; without this, each later one would send the request again.
    GpsLocationTracker::instance->OnLocationUpdated.Remove(awaitedReading_);
    location = reading;
    // The answer comes later and the callback uses this object, hence the wrapper. An error is
    // logged and places nothing.
    const auto answered = WhileAlive(*this, [this](const MethodCall& call) {
        if (call.error) return EngineLog::Info("Vantle -> Can't retrieve tutorial ids " + call.error->reason);
        TakePlaceholders(call.result);
    });
    const Json parameter{{"position", Locations::LocationUtils::JSONFromLocation(location)}};
    NetworkConnectionManager::instance->CallReliable(answered, /*requireLogin=*/true,
                                                     "spots:getTutorialPlaceholders", {parameter});
    // Doesn't wait for the answer, so the tutorial is saved as finished even if the request fails
    // later.
    EndTutorial();
}

void TutorialManager::EndTutorial() {
    OfferSkip(false);
    // Set and saved before the interface is told, so that its handler already finds the tutorial
    // finished.
    App::SettingsManager::instance->settings.state.tutorialFinished = true;
    App::SettingsManager::instance->Save();
    if (UserInterfaceManager::instance) UserInterfaceManager::instance->OnTutorialFinished();
}

void TutorialManager::OfferSkip(bool offered) {
    if (skipButton) skipButton->setActive(offered);
}

void TutorialManager::TakePlaceholders(const Json& answer) {
    spotsJsonObject = At(answer, "spots");
    // Without an array of spots nothing is placed and the spread distance stays as it was.
    if (!spotsJsonObject.is_array()) return;
    // An answer without a number keeps the present distance.
    spreadDistance = AsNumber(At(answer, "spreadDistance")).value_or(spreadDistance);
    PlaceTutorialObject();
}

void TutorialManager::PlaceTutorialObject() {
    tutorialPlaceable = tutorialPrototype.Clone(scene());
    tutorialPlaceable->setName("Tutorial");
    tutorialPlaceable->spawnDistance = spawnDistance;
    tutorialPlaceable->delayGpsPlacement = true;
    // Has to come before the location is handed over, so that the object gets it with the altitude
    // ignored.
    location.altitudeMode = AltitudeMode::Ignore;
    tutorialPlaceable->setLocation(location);
}

void TutorialManager::DropTutorialSpots() {
    const auto answered = WhileAlive(*this, [this](const MethodCall& call) {
        if (call.error) return EngineLog::Info("Vantle -> Can't drop tutorial Vantles " + call.error->reason);
        OnTutorialSpotsDropped.Raise();
    });
    // These are the spots kept by TakePlaceholders, so its answer has to have arrived before this
    // call. The event is raised only when the server reports no error.
    const Json parameter{{"spots", spotsJsonObject}};
    NetworkConnectionManager::instance->CallReliable(answered, /*requireLogin=*/true,
                                                     "spots:dropTutorialSpots", {parameter});
}

}  // namespace Vantle::UI
