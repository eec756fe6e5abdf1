/*
 * Keeps `pois` in step with the server. A retrieval sends a request, and a good answer is merged:
 * known items are updated, new ones cloned, and those that the answer leaves out removed. Changes
 * of the user's layer references are debounced before they cause a retrieval. A closed connection,
 * or a retrieval outside all-layers mode, empties the collection through the same merge, so
 * listeners get the usual events.
 */
#include "content/pois/point_of_interest_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/language_util.h"
#include "app/settings_manager.h"
#include "engine/main_queue.h"
#include "location/gps_location_tracker.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "users/user_manager.h"
#include "util/debounce_dispatcher.h"

namespace Vantle::Tracking {
namespace {

using Networking::NetworkConnectionManager;

constexpr int REFERENCES_QUIET_MILLISECONDS = 2000;

bool SamePosition(const Location& a, const Location& b) {
    // In latitude 1e-7 degrees is about one centimetre.
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-7; };
    return near(a.latitude, b.latitude) && near(a.longitude, b.longitude) && near(a.altitude, b.altitude);
}

}  // namespace

void PointOfInterestSource::WhenStarted() {
    // The base class subscribes to movement and layer selection.
    PlaceableObjectSource::WhenStarted();
    debounceDispatcher_ =
        std::make_shared<Util::DebounceDispatcher>(ports().workerTasks, REFERENCES_QUIET_MILLISECONDS);
    NetworkConnectionManager::instance->OnClosed.Add(*this, &PointOfInterestSource::Clear);
    Users::UserManager::instance->OnUserLayerReferencesChanged.Add(
        *this, [this](const Layers::LayerReferenceSet&) { OnUserLayerReferencesChanged(); });
}

void PointOfInterestSource::OnUserLayerReferencesChanged() {
    // Nothing is lost by returning: the first retrieval reads the user's layers when it builds its
    // URL.
    if (!firstLocationUpdateReceived) return;
    pendingDebounce = true;
    auto retrieve = WhileAlive(*this, [this] {
        // A retrieval for another reason during the quiet time has cleared the flag. Its URL
        // already held the new references, so a second request would be redundant.
        if (!pendingDebounce) return;
        RetrieveObjectsForLocation(Locations::GpsLocationTracker::instance->lastRetrievalLocation);
    });
    // The dispatcher works with the worker tasks, so the retrieval is posted to the main queue
    // rather than run in its callback.
    debounceDispatcher_->Debounce([&queue = ports().mainQueue, retrieve] { queue.Post(retrieve); });
}

void PointOfInterestSource::RetrieveObjectsForLocation(const Location& location) {
    firstLocationUpdateReceived = true;
    pendingDebounce = false;
    if (!App::SettingsManager::instance->settings.state.allLayersVisible) return Clear();
    // Otherwise a late answer for the old position could replace the items of the new one.
    request_.Cancel();
    request_ = ports().http.Send({.url = RequestUrl(location)},
                                 WhileAlive(*this, [this](const HttpResponse& answer) { OnAnswer(answer); }));
}

std::string PointOfInterestSource::RequestUrl(const Location& location) const {
    const auto& network = *NetworkConnectionManager::instance;
    std::string url =
        fmt::format("{}{}?lat={}&lon={}&client={}", network.baseUrl, endpoints.at("poisNearby"),
                    NumberText(location.latitude), NumberText(location.longitude), network.clientName());
    if (useSystemLanguage) url += "&lang=" + Util::LanguageUtil::systemLanguageCode(ports().device.info());
    // Read anew for each request, so a change of layers needs no more than another retrieval.
    const auto disabled = Users::UserManager::instance->user()->layers.disabledPois();
    if (!disabled.empty()) url += "&" + disabled.AsUrlParameters("disabled");
    return url;
}

// An unfinished request, or a status other than 200, is logged and leaves the items as they are.
void PointOfInterestSource::OnAnswer(const HttpResponse& response) {
    if (!response.finished()) {
        EngineLog::Info("Vantle -> PointOfInterestSource: No response from server");
    } else if (response.status != 200) {
        EngineLog::Info("Vantle -> PointOfInterestSource: Error retrieving data");
        EngineLog::Info(response.statusMessage);
        EngineLog::Info(response.body);
    } else {
        const Json body = ParseJson(response.body).value_or(Json());
        Merge(At(body, "results"));
    }
}

// Marks each item, lets the records clear the marks, then removes what is still marked. With a and
// b present and an answer of b and c, b is updated, c is added and a is removed. OnUpdated comes
// last, so its listeners see the finished collection.
void PointOfInterestSource::Merge(const Json& results) {
    for (const auto& [id, poi] : pois) {
        if (poi) poi->dirty = true;
    }
    Location previous;
    for (const Json& record : Elements(results)) MergeRecord(record, previous);
    RemoveDirty();
    OnUpdated.Raise(pois);
}

// Of new records in a row that share a position only the first is placed: the others would hide in it.
void PointOfInterestSource::MergeRecord(const Json& record, Location& previous) {
    const auto id = AsString(At(record, "_id"));
    if (!id) return;
    // A known item is updated even where it shares a position with the one before; the position
    // test applies to new records alone.
    if (const auto known = pois.find(*id); known != pois.end() && known->second) {
        PointOfInterest& poi = *known->second;
        poi.setJson(record);
        poi.dirty = false;
        previous = poi.location();
        return OnPlaceableChanged(poi, record, Json());
    }

    const auto prototype = std::ranges::find(poiTypes, AsString(At(record, "type")).value_or(""),
                                             &PlaceablePrototype<PointOfInterest>::type);
    // A type without a prototype is skipped and leaves `previous` as it was.
    if (prototype == poiTypes.end()) return;
    // Only the last accepted position is compared. If new records A and B share a spot, C lies
    // elsewhere and D is back at the first spot, then B is skipped while A, C and D are placed.
    if (SamePosition(Locations::LocationUtils::PositionFromJSON(At(record, "geometry")), previous)) return;
    PointOfInterest& poi = prototype->CloneFromJSON(scene(), *id, record);
    pois[*id] = poi;
    previous = poi.location();
    OnPlaceableAdded(poi);
}

void PointOfInterestSource::RemoveDirty() {
    // The ids are collected first, because taking entries out of the map inside the loop would
    // invalidate its iterator.
    std::vector<std::string> gone;
    for (const auto& [id, poi] : pois) {
        if (!poi || poi->dirty) gone.push_back(id);
    }
    for (const std::string& id : gone) {
        // The entry leaves the map before the event is raised, so a listener no longer finds the
        // item in `pois`. An entry whose handle is empty goes without an event.
        const auto entry = pois.extract(id);
        if (!entry || !entry.mapped()) continue;
        entry.mapped()->Vanish();
        OnPlaceableRemoved(*entry.mapped());
    }
}

void PointOfInterestSource::Clear() {
    // Cancelled first, or an answer still on its way would fill the collection again.
    request_.Cancel();
    Merge(Json::array());
}

}  // namespace Vantle::Tracking
