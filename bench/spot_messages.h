/*
 * Makes spots and their messages from a number alone, so that a benchmark can add a spot and later
 * find or remove it by the same number.
 */
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math.h"
#include "support/spot_documents.h"

namespace Vantle::Bench {

inline std::string SpotId(int number) {
    // Padding to 12 digits keeps the ids equally long: 42 ends in 000000000042.
    return fmt::format("00000000-0000-4000-8000-{:012}", number);
}

// Metres east and north. Any run of numbers spreads evenly over 250 m around the user.
inline Vec2 PlaceOf(int number) {
    // The root evens out the density, as area grows with the square of the distance: a fraction of
    // 0.25 gives 125 m, and that circle holds a quarter of the area. Number 0 stands right at the
    // user.
    const double distance = 250 * std::sqrt(std::fmod(number * 0.7548776662, 1)), angle = number * 2.399963;
    return {distance * std::sin(angle), distance * std::cos(angle)};
}

// A spot as the server publishes it.
inline Json PublishedSpot(int number, const std::string& previewUri) {
    const Vec2 place = PlaceOf(number);
    Json spot = Testing::SpotDocument(place.x, place.y);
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
