#pragma once

#include "content/pois/point_of_interest.h"

namespace Vantle::Plugins {

namespace Zillow {
class ZillowPoi : public Tracking::PointOfInterest {
public:
    std::string type() const override { return "poi:zillow"; }
};
}  // namespace Zillow

namespace Wikipedia {
class WikipediaPoi : public Tracking::PointOfInterest {
public:
    std::string type() const override { return "poi:wikipedia"; }
};
}  // namespace Wikipedia

namespace GoogleTransit {
// Its `subType` is the agency's id.
class GoogleTransitPoi : public Tracking::PointOfInterest {
public:
    std::string type() const override { return "poi:googletransit"; }
    Json json() const override;
    void setJson(const Json& json) override;

    std::optional<std::string> agencyName;
    std::optional<std::string> stopId;  // the end of the id, after its last ":"
};
}  // namespace GoogleTransit

namespace DeutscheBahn {
class DeutscheBahnPoi : public Tracking::PointOfInterest {
public:
    std::string type() const override { return "poi:deutschebahn"; }
};
}  // namespace DeutscheBahn

namespace Bandsintown {
class BandsintownPoi : public Tracking::PointOfInterest {
public:
    std::string type() const override { return "poi:bandsintown"; }
};
}  // namespace Bandsintown

}  // namespace Vantle::Plugins
