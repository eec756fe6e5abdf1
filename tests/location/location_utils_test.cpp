/*
 * Covers the conversion between locations and JSON points, and the comparison of positions.
 */
#include "location/location_utils.h"

#include <gtest/gtest.h>

namespace Vantle::Locations {
namespace {

// Longitude comes first in the coordinates, and numbers are written as texts of up to 15 digits. A
// point carries no altitude, hence the Ignore mode on return.
TEST(LocationUtils, APointTravelsAsTextsAndComesBack) {
    const Json point = LocationUtils::JSONFromLocation({52.52, 0.0000449157604941917});
    EXPECT_EQ(JsonText(point), R"({"type":"Point","coordinates":["4.49157604941917E-05","52.52"]})");
    const Location back = LocationUtils::PositionFromJSON(point);
    EXPECT_EQ(back.latitude, 52.52);
    EXPECT_EQ(back.longitude, 0.0000449157604941917);
    EXPECT_EQ(back.altitudeMode, AltitudeMode::Ignore);
}

// Each text parses as JSON, so the rejection rests on type, count, finiteness or range, such as a
// latitude of 91.
TEST(LocationUtils, WhatIsNoPointOnEarthReadsAsZero) {
    for (const char* text :
         {R"(null)", R"({"coordinates":[1,2]})", R"({"type":"Line","coordinates":[1,2]})",
          R"({"type":"Point"})", R"({"type":"Point","coordinates":[1]})",
          R"({"type":"Point","coordinates":[1,"NaN"]})", R"({"type":"Point","coordinates":["inf",2]})",
          R"({"type":"Point","coordinates":[1,[2]]})", R"({"type":"Point","coordinates":[1,91]})"}) {
        EXPECT_TRUE(LocationUtils::IsZero(LocationUtils::PositionFromJSON(*ParseJson(text)))) << text;
    }
}

TEST(LocationUtils, PositionsAreEqualToFifteenDigits) {
    // The two differ only in the 16th digit, which rounding to 15 removes.
    EXPECT_TRUE(LocationUtils::Equals({52.52000000000001, 1}, {52.52, 1}));
    EXPECT_FALSE(LocationUtils::Equals({52.5200001, 1}, {52.52, 1}));
    EXPECT_FALSE(LocationUtils::Equals({1, 13.4050001}, {1, 13.405}));
}

}  // namespace
}  // namespace Vantle::Locations
