#pragma once

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json.h"

namespace Vantle {

struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The values of the build and the scene's switches. A key is a path into one JSON object, such as
// "network.environment". Each Apply leaves its field alone when the key is absent, and throws
// ConfigError when the value does not suit it.
class SceneConfig {
public:
    SceneConfig() = default;
    explicit SceneConfig(Json values);

    void Set(std::string_view key, Json value);

    void Apply(std::string_view key, bool& field);
    void Apply(std::string_view key, int& field);
    void Apply(std::string_view key, float& field);
    void Apply(std::string_view key, double& field);
    void Apply(std::string_view key, std::string& field);
    // `names` are those of the enumeration's values from 0 up.
    template <class Enum>
    void Apply(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) {
        field = static_cast<Enum>(Choose(key, static_cast<int>(field), names));
    }
    template <class T>
    T Value(std::string_view key, T fallback) {
        Apply(key, fallback);
        return fallback;
    }

    // The value for every logging switch.
    bool verbose() { return Value("verbose", false); }

    // Once everything is built: throws for a key that nobody asked for, which is likely a misspelling.
    void RejectUnknownKeys() const;

private:
    const Json* Take(std::string_view key, bool (Json::*suits)() const noexcept, std::string_view expected);
    int Choose(std::string_view key, int current, std::initializer_list<std::string_view> names);
    void RejectUnknownKeys(const Json& section, const std::string& prefix) const;

    Json values_ = Json::object();
    std::set<std::string, std::less<>> known_;
};

}  // namespace Vantle
