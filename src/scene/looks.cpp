/*
 * Holds the steps that looks have in common: MakeLook wraps them in a function to be run on each
 * new object, AddMesh adds something to draw, and RegisterLook lists the finished look.
 */
#include "scene/looks.h"

#include "content/activation/activate_vantle.h"
#include "content/placeables/vantle_animations.h"
#include "scene/wiring.h"

namespace Vantle::Sections {

RepresentationPrototype MakeLook(std::string id, float radius, Prototype addParts) {
    return {std::move(id), [radius, addParts = std::move(addParts)](SceneObject& look) {
                look.tag = PLACED_OBJECT_TAG;
                look.layer = CLICKABLE_LAYER;
                look.Add<Collider>().radius = radius;
                look.Add<Animator>("Intro");
                auto& animations = look.Add<VantleAnimations>();
                animations.selectAnimation = animations.activateAnimation = {SELECT_SECONDS};
                // Runs last, so addParts finds the collider already in place and can reshape it,
                // as the picture look does.
                addParts(look);
            }};
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, std::string mesh, Material material,
                      float size) {
    auto& renderer =
        AddChild<MeshRenderer>(parent, std::move(name), std::move(mesh), std::vector{std::move(material)});
    renderer.object().setLocalScale(Vec3(size));
    return renderer;
}

void RegisterLook(Scene& scene, RepresentationPrototype look) {
    // The "Representations" object and its manager have to be built before this is called.
    scene.Get("Representations")
        .component<RepresentationsManager>()
        ->allRepresentations.push_back(std::move(look));
}

}  // namespace Vantle::Sections
