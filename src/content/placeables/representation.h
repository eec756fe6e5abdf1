#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace Vantle {

// On the topmost object of an item's 3D look.
class Representation : public Component {
public:
    explicit Representation(std::string type) : type(std::move(type)) {}

    std::string type;
};

// A look that items can be given. `build` fills an object that already carries its Representation.
struct RepresentationPrototype {
    Representation& Clone(SceneObject& parent) const;

    std::string type;  // the representation id
    Prototype build;
};

class RepresentationsManager : public Component {
public:
    static inline Handle<RepresentationsManager> instance;

    // Null for no id, and for one that is not registered.
    const RepresentationPrototype* GetRepresentation(const std::optional<std::string>& id) const;

    std::optional<RepresentationPrototype> defaultRepresentation;
    // Filled while the scene is built; read on waking.
    std::vector<RepresentationPrototype> allRepresentations;
    std::map<std::string, RepresentationPrototype> representations;

private:
    void WhenWoken() override;
};

}  // namespace Vantle
