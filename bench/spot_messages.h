#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/spot_documents.h"

namespace Vantle::Bench {

inline std::string SpotId(int number) {
    return fmt::format("00000000-0000-4000-8000-{:012}", number);
}

// A spot as the server publishes it. Any run of numbers spreads evenly over 250 m around the user.
inline Json PublishedSpot(int number, const std::string& previewUri) {
    const double distance = 250 * std::sqrt(std::fmod(number * 0.7548776662, 1)), angle = number * 2.399963;
    Json spot = Testing::SpotDocument(distance * std::sin(angle), distance * std::cos(angle));
    spot["createdAt"]["$date"] = spot["updatedAt"]["$date"] = 1'600'000'000'000 + number;
    spot["properties"]["name"] = fmt::format("Mira's Vantle number {}", number);
    spot["layers"].push_back({{"_id", "#general"}, {"type", "public"}});
    spot.update(Testing::Appearance(previewUri));
    spot["creator"] = {{"_id", "user-mira"}, {"username", "mira"}};
    return spot;
}

inline std::string AddedMessage(int number) {
    const Json fields = PublishedSpot(number, "http://server.test/pictures/" + SpotId(number) + ".png");
    return JsonText({{"msg", "added"}, {"collection", "spots"}, {"id", SpotId(number)}, {"fields", fields}});
}

}  // namespace Vantle::Bench
