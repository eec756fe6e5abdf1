#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/layer_reference.h"

namespace Vantle::Users {
class User;
}

namespace Vantle::Layers {

// A public hashtag layer or a group.
class Layer : public LayerLike {
public:
    using LayerLike::LayerLike;
    Layer() = default;
    explicit Layer(const LayerReference& reference) : LayerLike(reference) {}

    Json json() const override;
    void setJson(const Json& object) override;

    std::string displayName() const;
    // The sort key: a public layer's id without its "#".
    std::string canonicalName() const;
    // Negative, zero or positive, by the text order of a language tag such as the device's.
    int CompareTo(const Layer& other, const std::string& locale) const;

    bool membersCanDropSpots() const;
    bool isAdmin(const std::string& userId) const;
    bool AllowsSpotDrops(const std::string& userId) const;
    std::shared_ptr<LayerReference> ToReference(std::optional<std::string> usage = {}) const;

    std::optional<std::string> name;                              // a group's
    std::vector<std::shared_ptr<Users::User>> admins;             // only id, user name and avatar are filled
    std::map<std::string, std::vector<std::string>> permissions;  // rights by role
};

}  // namespace Vantle::Layers
