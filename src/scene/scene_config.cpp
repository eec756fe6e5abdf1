/*
 * Reads typed settings out of one JSON object and keeps a record of the keys asked for. The Apply
 * overloads go through Take, which notes the key, follows its dotted path and checks the kind of
 * value before it is converted. Set has to come before the reads it should affect.
 * RejectUnknownKeys compares the stored values with the record, so it has to come after all reads.
 */
#include "scene/scene_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/text.h"

namespace Vantle {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view expected) {
    throw ConfigError(fmt::format("the setting \"{}\" has to be {}", key, expected));
}

template <class T>
T InRange(std::string_view key, const Json& value) {
    // The range is checked as a double, because casting a number that T cannot hold is undefined.
    // For an int, 3000000000 is refused, being above 2147483647.
    const auto number = value.get<double>();
    // For a float, min() is the smallest positive normal number, so lowest() is needed to let
    // negative numbers through.
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
        Refuse(key, "a smaller number");
    }
    return static_cast<T>(number);
}

}  // namespace

SceneConfig::SceneConfig(Json values) : values_(std::move(values)) {
    if (!values_.is_object()) throw ConfigError("the settings have to be one JSON object");
}

void SceneConfig::Set(std::string_view key, Json value) {
    Json* place = &values_;
    for (const std::string& name : Split(key, '.')) {
        // Null is let through because indexing it by name turns it into an object. Setting "a.b"
        // in an empty object thus creates "a" on the way.
        if (!place->is_object() && !place->is_null()) Refuse(key, "inside an object");
        place = &(*place)[name];
    }
    *place = std::move(value);
}

const Json* SceneConfig::Take(std::string_view key, bool (Json::*suits)() const noexcept,
                              std::string_view expected) {
    // Noted before the lookup, so the record does not depend on whether the value is present or
    // suitable.
    known_.emplace(key);
    const Json* value = &values_;
    for (const std::string& name : Split(key, '.')) {
        if (!Has(*value, name)) return nullptr;
        value = &At(*value, name);
    }
    if (!(value->*suits)()) Refuse(key, expected);
    return value;
}

void SceneConfig::Apply(std::string_view key, bool& field) {
    if (const Json* value = Take(key, &Json::is_boolean, "true or false")) field = value->get<bool>();
}

void SceneConfig::Apply(std::string_view key, int& field) {
    // A value written as 3.0 is refused, since JSON numbers with a fraction part are not held as
    // integers.
    if (const Json* value = Take(key, &Json::is_number_integer, "a whole number"))
        field = InRange<int>(key, *value);
}

void SceneConfig::Apply(std::string_view key, float& field) {
    if (const Json* value = Take(key, &Json::is_number, "a number")) field = InRange<float>(key, *value);
}

void SceneConfig::Apply(std::string_view key, double& field) {
    if (const Json* value = Take(key, &Json::is_number, "a number")) field = value->get<double>();
}

void SceneConfig::Apply(std::string_view key, std::string& field) {
    if (const Json* value = Take(key, &Json::is_string, "a text")) field = value->get<std::string>();
}

// Returns the position of the stored name, so "home" in {"office", "home"} gives 1, or `current`
// when the key is absent.
int SceneConfig::Choose(std::string_view key, int current, std::initializer_list<std::string_view> names) {
    const std::string expected = fmt::format("one of {}", fmt::join(names, ", "));
    const Json* value = Take(key, &Json::is_string, expected);
    if (!value) return current;
    const auto* found = std::ranges::find(names, value->get<std::string>());
    if (found == names.end()) Refuse(key, expected);
    return static_cast<int>(found - names.begin());
}

void SceneConfig::RejectUnknownKeys() const {
    RejectUnknownKeys(values_, "");
}

void SceneConfig::RejectUnknownKeys(const Json& section, const std::string& prefix) const {
    for (const auto& [name, value] : section.items()) {
        // Take splits keys at dots and would never find such a name. Without this check, a
        // top-level "network.client" could match the record below and be ignored in silence.
        if (name.find('.') != name.npos) Refuse(prefix + name, "written as nested objects");
        if (value.is_object()) {
            RejectUnknownKeys(value, prefix + name + ".");
        } else if (!known_.contains(prefix + name)) {
            throw ConfigError(fmt::format("there is no setting \"{}{}\"", prefix, name));
        }
    }
}

}  // namespace Vantle
