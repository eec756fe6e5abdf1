#pragma once

#include <string>

#include "engine/json.h"

namespace Vantle::Layers {

// What a layer and a reference to one have in common.
class LayerLike {
public:
    LayerLike() = default;
    explicit LayerLike(std::string id) : _id(std::move(id)) {}
    LayerLike(const LayerLike&) = default;
    LayerLike& operator=(const LayerLike&) = default;
    virtual ~LayerLike() = default;

    // Among the signed-in user's references.
    virtual bool isFavorite() const;
    virtual Json json() const;
    // Applies the keys that are present.
    virtual void setJson(const Json& object);

    bool isPublic() const { return type == "public"; }
    bool isGroup() const { return type == "group"; }

    std::string _id;  // "#" and a tag for a public layer; empty for none
    std::string type = "public";
};

}  // namespace Vantle::Layers
