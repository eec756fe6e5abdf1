/*
 * Keeps the ads map in step with the local "ads" collection and announces each ad that arrives,
 * changes or goes. A location event renews the subscription with the current position, and the
 * collection's own events then add, update or extract entries. Each handler finishes its change to
 * the map or the ad before it raises its event, so listeners find the new state in place.
 */
#include "content/ads/ads_manager.h"

#include <fmt/format.h>

#include "location/gps_location_tracker.h"
#include "location/location_utils.h"
#include "net/network_connection_manager.h"

namespace Vantle::Ads {
namespace {

// The document's id holds over one among its fields: the ad is filed under it, here and in the strip.
void Apply(Ad& ad, std::string id, const Json& fields) {
    ad.setJson(fields);
    ad.id = std::move(id);
}

}  // namespace

using Networking::NetworkConnectionManager;

void AdsManager::WhenStarted() {
    Locations::GpsLocationTracker::instance->OnBeyondRetrievalDistance.Add(
        *this, [this](const LocationReading& current, const LocationReading&) {
            const Json parameter{{"position", Locations::LocationUtils::JSONFromLocation(current)}};
            subscription = NetworkConnectionManager::instance->Subscribe("ads:adsIntersecting", {parameter});
        });
    const auto collection =
        NetworkConnectionManager::instance->localDB->GetCollection<Networking::JsonObjectCollection>("ads");
    collection->OnAdded.Add(*this, &AdsManager::OnAdAdded);
    collection->OnChanged.Add(*this, &AdsManager::OnAdChanged);
    collection->OnRemoved.Add(*this, &AdsManager::OnAdRemoved);
}

void AdsManager::OnAdAdded(const std::string& id, const Json& fields) {
    Log("OnAdAdded", JsonText(fields));
    // An id already on file keeps its Ad object, so whoever shares the pointer sees the new
    // fields. OnChanged is then raised in place of OnAdded, with a null Json because nothing was
    // cleared.
    if (const auto known = ads.find(id); known != ads.end()) return UpdateAd(known->second, fields, Json());
    const auto ad = std::make_shared<Ad>();
    Apply(*ad, id, fields);
    Log("AddAd", ad->name);
    ads.emplace(id, ad);
    OnAdded.Raise(ad);
}

void AdsManager::OnAdChanged(const std::string& id, const Json& fields, const Json& cleared) {
    Log("OnAdChanged", id);
    if (const auto known = ads.find(id); known != ads.end()) UpdateAd(known->second, fields, cleared);
}

// The pointer comes by value, so the ad stays alive even if a listener takes its entry out of the
// map.
void AdsManager::UpdateAd(std::shared_ptr<Ad> ad, const Json& fields, const Json& cleared) {
    Log("UpdateAd", fmt::format("Changed {} {} fields: {} cleared: {}", ad->name, ad->id, JsonText(fields),
                                JsonText(cleared)));
    // The id is copied into Apply's parameter before setJson runs, so it survives whatever the
    // fields do to ad->id.
    Apply(*ad, ad->id, fields);
    ad->ClearFields(cleared);
    OnChanged.Raise(ad, fields, cleared);
}

void AdsManager::OnAdRemoved(const std::string& id) {
    Log("OnAdRemoved", id);
    // The extracted node keeps the ad alive until the listeners have run, though the map no longer
    // holds it. An unknown id yields an empty node and raises nothing.
    const auto entry = ads.extract(id);
    if (!entry) return;
    Log("RemoveAd", entry.mapped()->name);
    OnRemoved.Raise(entry.mapped());
}

}  // namespace Vantle::Ads
