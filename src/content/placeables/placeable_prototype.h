#pragma once

#include <concepts>
#include <string>

#include "content/placeables/placeable_object.h"
#include "engine/scene.h"

namespace Vantle {

// Makes items of one type. `build` puts an `Item` on the object that it is given.
template <class Item = PlaceableObject>
struct PlaceablePrototype {
    PlaceablePrototype() = default;
    PlaceablePrototype(std::string type, Prototype build) : type(std::move(type)), build(std::move(build)) {}
    template <std::derived_from<Item> Kind>
    PlaceablePrototype(const PlaceablePrototype<Kind>& other) : type(other.type), build(other.build) {}

    explicit operator bool() const { return static_cast<bool>(build); }

    Item& Clone(SceneObject& parent) const { return *parent.Instantiate(build).template component<Item>(); }
    Item& Clone(Scene& scene) const { return Clone(scene.root()); }
    // Also queues the item's look.
    Item& CloneFromJSON(Scene& scene, const std::string& id, const Json& json) const {
        Item& item = Clone(scene);
        item.id = id;
        item.setJson(json);
        item.EnqueueRepresentationInstantiation();
        return item;
    }

    // Has every clone built further, such as with one more script.
    void Extend(Prototype more) {
        build = [first = std::move(build), more = std::move(more)](SceneObject& object) {
            first(object);
            more(object);
        };
    }

    std::string type;
    Prototype build;
};

}  // namespace Vantle
