/*
 * Converts between DateTime and outside forms, holding incoming numbers within the supported range
 * before they become integers.
 */
#include "util/time_util.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Util {

DateTime TimeUtil::UnixTimeToDateTime(double milliseconds) {
    // Must come before the clamp, which lets NaN through to llround, where the result is
    // unspecified.
    if (std::isnan(milliseconds)) return MIN_TIME;
    const double held = std::clamp<double>(milliseconds, MIN_TIME.time_since_epoch().count(),
                                           MAX_TIME.time_since_epoch().count());
    return DateTime(std::chrono::milliseconds(std::llround(held)));
}

double TimeUtil::DateTimeToUnixTime(DateTime time) {
    // The cast cuts toward zero: 1999 ms gives 1, and -1999 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

DateTime TimeUtil::JsonToDateTime(const Json& value) {
    const auto milliseconds = AsNumber(Has(value, "$date") ? At(value, "$date") : value);
    return milliseconds ? UnixTimeToDateTime(*milliseconds) : MIN_TIME;
}

Json TimeUtil::DateTimeToJson(DateTime time) {
    return {{"$date", time.time_since_epoch().count()}};
}

}  // namespace Vantle::Util
