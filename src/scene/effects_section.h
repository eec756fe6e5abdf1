/*
 * Declares the two builders that BuildEffects calls and the look that its sandbox clones for a
 * spawned figure.
 */
#pragma once

#include "content/placeables/representation.h"
#include "engine/scene.h"
#include "scene/scene_config.h"

// The pieces of BuildEffects.
namespace Vantle::Sections {

RepresentationPrototype MakeWandererLook();
void BuildDistanceEffects(Scene& scene, SceneConfig& config);
void BuildFaceMasks(Scene& scene, SceneConfig& config);

}  // namespace Vantle::Sections
