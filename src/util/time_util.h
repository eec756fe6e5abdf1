#pragma once

#include "engine/clocks.h"
#include "engine/json.h"

namespace Vantle::Util {

// Times from outside are held within the years 1 to 9999.
struct TimeUtil {
    static constexpr DateTime MIN_TIME{std::chrono::milliseconds(-62'135'596'800'000)};
    static constexpr DateTime MAX_TIME{std::chrono::milliseconds(253'402'300'799'999)};

    static DateTime UnixTimeToDateTime(double milliseconds);
    // Whole seconds, unlike its counterpart.
    static double DateTimeToUnixTime(DateTime time);
    // From {"$date": milliseconds} or the bare number. Anything else is the minimum time.
    static DateTime JsonToDateTime(const Json& value);
    static Json DateTimeToJson(DateTime time);
};

}  // namespace Vantle::Util
