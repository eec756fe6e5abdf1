#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/placeables/placeable_prototype.h"
#include "engine/renderer.h"
#include "engine/scene.h"

// For building placed items and their 3D looks. The objects "Placeables" (PlaceablesManager),
// "Representations" (RepresentationsManager) and "Spots" (SpotTracker) take them from later sections.
namespace Vantle::Sections {

inline constexpr float SELECT_SECONDS = 0.4f;

// A look that can be tapped. Its object has a sphere collider of that radius in metres, an Animator and
// VantleAnimations; `addParts` gives it something to draw.
RepresentationPrototype MakeLook(std::string id, float radius, Prototype addParts);
// A new child that draws a mesh, `size` metres across.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, std::string mesh, Material material, float size);
// Makes a look available to every item under its id.
void RegisterLook(Scene& scene, RepresentationPrototype look);

// Items of one class, named after their type. `configure` sets each clone's values before it wakes.
template <class Kind>
PlaceablePrototype<Kind> MakePlaceable(std::function<void(Kind&)> configure = {}) {
    std::string type = Kind().type();
    return {type, [type, configure = std::move(configure)](SceneObject& object) {
                object.setName(type);
                Kind& item = object.Add<Kind>();
                if (configure) configure(item);
            }};
}

// The same, for items that wear `look` unless their document names a registered one.
template <class Kind>
PlaceablePrototype<Kind> MakePlaceable(RepresentationPrototype look) {
    auto shared = std::make_shared<const RepresentationPrototype>(std::move(look));
    return MakePlaceable<Kind>([shared](Kind& item) { item.defaultRepresentation = shared; });
}

}  // namespace Vantle::Sections
