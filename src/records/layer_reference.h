/*
 * Couples a layer's id and type with a usage. Whether it is a favourite depends on the usage
 * alone, while the inherited isGroup goes by the type.
 */
#pragma once

#include <optional>
#include <string>

#include "records/layer_like.h"

namespace Vantle::Layers {

class LayerReference : public LayerLike {
public:
    using LayerLike::LayerLike;
    LayerReference() = default;
    // Copies just the common part of the layer passed in.
    explicit LayerReference(const LayerLike& layer, std::optional<std::string> usage = {})
        : LayerLike(layer), usage(std::move(usage)) {}

    bool isFavorite() const override { return usage == "favorite"; }
    bool isDisabledPoi() const { return usage == "disabledPoi"; }
    Json json() const override;
    void setJson(const Json& object) override;

    std::optional<std::string> usage;  // "favorite", "disabledPoi" or "group"
};

}  // namespace Vantle::Layers
