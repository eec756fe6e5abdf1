/*
 * Mirrors the "spots" collection of the local database as Spot objects. Subscribe asks the server
 * for spots near a position; the documents then arrive as collection events, which create, update
 * or remove the Spot with the same id and are passed on through OnAdded, OnChanged and OnRemoved.
 * Waking must come first, since it builds the map of types from which new spots are cloned.
 */
#include "content/spots/spot_tracker.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/settings_manager.h"
#include "content/beams/beam_manager.h"
#include "content/layers/layers_manager.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "platform/text.h"

namespace Vantle {

using Networking::NetworkConnectionManager;

void SpotTracker::WhenWoken() {
    instance = this;
    for (const SpotPrototype& prototype : spotPrototypes) {
        // On a repeated type emplace keeps the first prototype and reports false, so the mistake
        // stops the start instead of hiding one of the two.
        if (!spotTypesMap_.emplace(prototype.type, prototype).second) {
            throw std::logic_error("Two spot prototypes have the type " + prototype.type);
        }
    }
}

void SpotTracker::WhenStarted() {
    NetworkConnectionManager& network = *NetworkConnectionManager::instance;
    network.OnClosed.Add(*this, &SpotTracker::ClearSpotsCollection);
    if (UI::BeamManager::instance)
        UI::BeamManager::instance->OnBeamReceive.Add(*this, &SpotTracker::OnBeamReceive);
    spotsCollection_ = network.localDB->GetCollection<Ostrel::DDP::JsonObjectCollection>("spots");
    spotsCollection_->OnAdded.Add(*this, &SpotTracker::OnSpotAdded);
    spotsCollection_->OnRemoved.Add(*this, &SpotTracker::OnSpotRemoved);
    spotsCollection_->OnChanged.Add(*this, &SpotTracker::OnSpotChanged);
}

void SpotTracker::Subscribe(const std::optional<std::string>& type, const Location& position,
                            int maxDistance) {
    NetworkConnectionManager& network = *NetworkConnectionManager::instance;
    const Layers::LayersManager& layers = *Layers::LayersManager::instance;
    const Layers::LayerSet activeLayers = layers.activeLayers();

    Json parameter = {{"client", network.clientConfig->clientName()},
                      {"position", Locations::LocationUtils::JSONFromLocation(position)}};
    if (type) parameter["type"] = *type;
    // Optional keys are left out altogether when they have no value, rather than sent as null or
    // 0.
    if (maxDistance != 0) parameter["maxDistance"] = maxDistance;
    if (!activeLayers.empty()) parameter["layerIds"] = activeLayers.ids();
    if (App::SettingsManager::instance->settings.state.allLayersVisible || layers.groupsAlwaysVisible) {
        parameter["allGroups"] = true;
    }
    parameter["includeBeams"] = true;

    Log("Subscribe",
        fmt::format("Subscribing to spots:spotsNearby {},{}\n{} \n {}", NumberText(position.longitude),
                    NumberText(position.latitude), JsonText(parameter), activeLayers.ToString()));
    // Otherwise the replaced subscription could still report that it is ready.
    if (subscription) subscription->OnReady.RemoveAll(*this);
    subscription = network.Subscribe("spots:spotsNearby", {parameter});
    if (subscription) subscription->OnReady.Add(*this, [this](const auto&) { OnSpotsSubscriptionReady(); });
}

void SpotTracker::OnSpotsSubscriptionReady() {
    Log("OnSpotsSubscriptionReady",
        fmt::format("Subscription spots:spotsNearby ready, {} spots in collection",
                    spotsCollection_->documents.size()));
}

const SpotPrototype* SpotTracker::GetSpotPrototype(const Json& typeOrDocument) {
    const Json& type = typeOrDocument.is_object() ? At(typeOrDocument, "type") : typeOrDocument;
    // Covers a call before the tracker has woken and a document whose type is missing or not text.
    if (!instance || !type.is_string()) return nullptr;
    const auto prototype = instance->spotTypesMap_.find(type.get_ref<const std::string&>());
    return prototype == instance->spotTypesMap_.end() ? nullptr : &prototype->second;
}

void SpotTracker::OnSpotAdded(const std::string& id, const Json& fields) {
    if (detailedLogging) Log("OnSpotAdded", JsonText(fields));
    // An added document may meet a spot that is already listed under its id; it then counts as a
    // change that clears nothing.
    if (Spot* known = spots.Find(id)) return UpdateSpot(*known, fields, Json());
    const SpotPrototype* prototype = GetSpotPrototype(At(fields, "type"));
    // A document of an unknown type gets no spot, and its later changes are ignored because Find
    // has nothing for its id.
    if (!prototype) return;
    Spot& spot = prototype->CloneFromJSON(scene(), id, fields);
    // Changes and the removal come under the document's id, whatever an "_id" among its fields says.
    spot.id = id;
    AddSpot(spot);
}

void SpotTracker::AddSpot(Spot& spot) {
    Log("AddSpot", spot.name());
    // Listeners hear of a spot only if the collection took it, so a second call with the same spot
    // raises no event.
    if (spots.Add(spot)) {
        OnAdded.Raise(spot);
    } else {
        EngineLog::Info("Spot cannot be added multiple times");
    }
}

void SpotTracker::OnSpotChanged(const std::string& id, const Json& fields, const Json& cleared) {
    Log("OnSpotChanged", id);
    if (Spot* spot = spots.Find(id)) UpdateSpot(*spot, fields, cleared);
}

void SpotTracker::UpdateSpot(Spot& spot, const Json& fields, const Json& cleared) {
    if (detailedLogging) {
        Log("UpdateSpot", fmt::format("Changed {} {} fields: {} cleared: {}", spot.type(), spot.id,
                                      JsonText(fields), JsonText(cleared)));
    }
    spot.setJson(fields);
    // Clearing comes after setting, so a key named in both ends up cleared. Listeners are told
    // last and see the finished state.
    spot.ClearFields(cleared);
    OnChanged.Raise(spot, fields, cleared);
}

void SpotTracker::OnSpotRemoved(const std::string& id) {
    Log("OnSpotRemoved", id);
    RemoveSpot(id);
}

void SpotTracker::RemoveSpot(const std::string& id) {
    // Looked up before the removal, after which the id no longer leads to it. Remove runs even
    // when this is null, so the id does not stay listed.
    Spot* spot = spots.Find(id);
    spots.Remove(id);
    if (!spot) return;
    Log("RemoveSpot", spot->name());
    spot->Vanish();
    // Listeners receive the spot after Vanish has been called on it, and when it is no longer in
    // the collection.
    OnRemoved.Raise(*spot);
}

void SpotTracker::ClearSpotsCollection() {
    // There is no collection until WhenStarted has fetched it.
    if (!spotsCollection_) return;
    Log("ClearSpotsCollection", "Clearing spots collection");
    // The ids are copied first, because removing documents while looping over them would
    // invalidate the iteration. Only documents are removed here; a spot goes when OnSpotRemoved
    // hears of it.
    std::vector<std::string> ids;
    for (const auto& [id, document] : spotsCollection_->documents) ids.push_back(id);
    for (const std::string& id : ids) spotsCollection_->Remove(id);
}

void SpotTracker::Log(std::string_view method, std::string_view message) const {
    if (detailedLogging) EngineLog::Info(fmt::format("Vantle -> SpotTracker.{} -> {}", method, message));
}

}  // namespace Vantle
