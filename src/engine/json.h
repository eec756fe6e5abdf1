#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Vantle::inline Engine {

// Keeps the order of keys. A null value also stands for "none".
using Json = nlohmann::ordered_json;

inline constexpr int MAX_JSON_DEPTH = 200;

// The one way in for JSON from outside. Text that is not JSON, or is nested too deeply, gives none.
std::optional<Json> ParseJson(std::string_view text);
// Compact unless an indent is given. Bytes that are not UTF-8 are replaced, never a failure.
std::string JsonText(const Json& value, int indent = -1);

// Readers that accept any value: a missing key or another type is an ordinary answer.
bool Has(const Json& object, std::string_view key);
// The member, or null when there is none.
const Json& At(const Json& object, std::string_view key);
// The value itself when it is an array, else an empty array.
const Json& Elements(const Json& value);
std::optional<std::string> AsString(const Json& value);
std::optional<double> AsNumber(const Json& value);
// Truncated toward zero and held within 64 bits.
std::optional<std::int64_t> AsInteger(const Json& value);
std::optional<bool> AsBool(const Json& value);

inline Json StringOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

}  // namespace Vantle::inline Engine
