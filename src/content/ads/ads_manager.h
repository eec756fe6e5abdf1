/*
 * Declares the component that files ads by id and reports their arrival, change and removal. Other
 * code reaches it through the static handle, which is empty until the component wakes, and reads
 * the map or listens to the events.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/ads/ad.h"
#include "engine/component.h"
#include "util/logging.h"

namespace Ostrel::DDP {
struct Subscription;
}

namespace Vantle::Ads {

using AdsCollection = std::map<std::string, std::shared_ptr<Ad>>;

// The ads whose area holds the user's position.
class AdsManager : public Component, public Util::ILoggable {
public:
    static inline Handle<AdsManager> instance;

    AdsCollection ads;
    // Null until the first location event, and replaced at each later one.
    std::shared_ptr<Ostrel::DDP::Subscription> subscription;

    // Raised after the map has gained or lost the ad.
    Event<const std::shared_ptr<Ad>&> OnAdded, OnRemoved;
    Event<const std::shared_ptr<Ad>&, const Json& /*fields*/, const Json& /*cleared*/> OnChanged;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;

    void OnAdAdded(const std::string& id, const Json& fields);
    void OnAdChanged(const std::string& id, const Json& fields, const Json& cleared);
    void OnAdRemoved(const std::string& id);
    void UpdateAd(std::shared_ptr<Ad> ad, const Json& fields, const Json& cleared);
};

}  // namespace Vantle::Ads
