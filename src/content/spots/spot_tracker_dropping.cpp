/*
 * Puts new spots in front of the camera and hands them to the outbox for sending. Two paths share
 * CloneInFrontOfCamera, which gives null for an unknown type or without a signed-in user: one
 * makes a spot with a fresh id, creator, times, name and layer, the other places a beam under an
 * id that it receives. Both then add the spot to the tracker and end in Announce, so a failed
 * clone leaves nothing tracked, heard or sent.
 */
#include "app/settings_manager.h"
#include "content/spots/spot_outbox.h"
#include "content/spots/spot_tracker.h"
#include "location/gps_location_tracker.h"
#include "net/network_connection_manager.h"
#include "platform/crypto.h"
#include "records/layer.h"
#include "users/user_manager.h"

namespace Vantle {
namespace {

using Locations::GpsLocationTracker;
using Networking::NetworkConnectionManager;
using Users::UserManager;

// Only the first selected layer counts. With no selection the spot keeps the layers it was cloned
// with; otherwise they are replaced by exactly one, the client's default if this user may not drop
// spots into the selected layer.
void JoinSelectedLayer(Spot& spot, const Users::User& user) {
    const Layers::LayerSet& selection = App::SettingsManager::instance->settings.state.selectedLayers;
    if (selection.empty()) return;
    const Layers::Layer& layer = *selection.elements().front();
    spot.layers.Clear();
    if (layer.AllowsSpotDrops(user.userId)) {
        spot.layers.Add(layer.ToReference());
    } else {
        spot.layers.Add(NetworkConnectionManager::instance->clientConfig->defaultLayerId());
    }
}

}  // namespace

Spot* SpotTracker::CreateSpotAtCurrentLocation(const std::string& type) {
    return CreateSpotAtLocation(type, GpsLocationTracker::instance->getSpawnPositionAlternative());
}

Spot* SpotTracker::CreateSpotAtLocation(const std::string& type, Location location) {
    const std::shared_ptr<Users::User>& user = UserManager::instance->user();
    // A display name "Ann" gives "Ann's Vantle."; an empty one gives plain "Vantle". The same text
    // serves as the location's label and the spot's name.
    const std::string name = user->displayName().empty() ? "Vantle" : user->displayName() + "'s Vantle.";
    location.label = name;
    Spot* spot = CloneInFrontOfCamera(type, NewGuid(), std::move(location));
    if (!spot) return nullptr;
    // A copy: signing out empties the user's own record.
    spot->creator = std::make_shared<Users::User>(*user);
    spot->createdAt = spot->updatedAt = scene().now();
    spot->setName(name);
    JoinSelectedLayer(*spot, *user);
    spot->EnqueueRepresentationInstantiation();
    AddSpot(*spot);
    // Announce takes the spot's JSON at once, so creator, times, name and layer have to be set
    // before this call.
    Announce("spots:createSpot", *spot, placeSound);
    return spot;
}

void SpotTracker::OnBeamReceive(const std::string& spotId) {
    EngineLog::Info("OnBeamReceive");
    PlaceBeamAtCurrentLocation("beam", spotId);
}

Spot* SpotTracker::PlaceBeamAtCurrentLocation(const std::string& type, const std::string& spotId) {
    // An id that is already tracked is ignored, so a beam received twice is not placed or
    // announced a second time.
    if (spots.contains(spotId)) return nullptr;
    Spot* spot =
        CloneInFrontOfCamera(type, spotId, GpsLocationTracker::instance->getSpawnPositionAlternative());
    if (!spot) return nullptr;
    AddSpot(*spot);
    spot->InitializeRepresentation();
    Announce("beams:placeBeam", *spot, beamSpawnSound);
    return spot;
}

Spot* SpotTracker::CloneInFrontOfCamera(const std::string& type, const std::string& id, Location location) {
    const SpotPrototype* prototype = GetSpotPrototype(type);
    if (!prototype || !UserManager::instance->loggedIn) return nullptr;
    Spot& spot = prototype->Clone(scene());
    spot.id = id;
    spot.delayGpsPlacement = true;
    location.altitudeMode = AltitudeMode::Ignore;
    spot.setLocation(std::move(location));
    return &spot;
}

void SpotTracker::Announce(const std::string& method, const Spot& spot, const AudioClip& sound) {
    auto* audio = object().component<AudioSource>();
    // The sound is optional: without an audio source or a clip the message is still sent.
    if (audio && !sound.empty()) audio->PlayOneShot(sound);
    const std::string client = NetworkConnectionManager::instance->clientConfig->clientName();
    object().component<SpotOutbox>()->Send(method, {{"client", client}, {"spot", spot.json()}});
}

}  // namespace Vantle
