/*
 * Parses JSON text after a depth check and reads values without throwing on a wrong type. The
 * readers build on FindMember and answer with none, null or an empty array where the value does
 * not fit.
 */
#include "engine/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantle::inline Engine {
namespace {

// Copying, printing and comparing a value all recurse, so depth is refused before any value exists.
bool NestedTooDeeply(std::string_view text) {
    // Each level needs an opening and a closing bracket, so 201 levels take at least 402
    // characters; anything up to 400 is within the limit or not valid JSON.
    if (text.size() <= 2 * MAX_JSON_DEPTH) return false;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets inside
            // it stay uncounted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestedTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool Has(const Json& object, std::string_view key) {
    return FindMember(object, key) != nullptr;
}

// The result refers into the object or to a shared null, so the object must outlive it.
const Json& At(const Json& object, std::string_view key) {
    static const Json none;
    const Json* member = FindMember(object, key);
    return member ? *member : none;
}

const Json& Elements(const Json& value) {
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

std::optional<std::string> AsString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get_ref<const std::string&>();
}

std::optional<double> AsNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<std::int64_t> AsInteger(const Json& value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Must come before the signed case, which also accepts unsigned values: 18446744073709551615
    // becomes 9223372036854775807 rather than a negative number.
    if (value.is_number_unsigned()) return std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max());
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const auto number = AsNumber(value);
    if (!number || std::isnan(*number)) return std::nullopt;
    // Casting a double outside the 64-bit range is undefined, so 1e300 is held at the maximum
    // here, while -2.7 goes on to become -2.
    if (std::abs(*number) >= 0x1p63) return *number > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(*number);
}

std::optional<bool> AsBool(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

}  // namespace Vantle::inline Engine
