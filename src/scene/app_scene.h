#pragma once

#include "engine/scene.h"
#include "scene/scene_config.h"

namespace Vantle {

// Fills an empty scene with the whole app. Nothing wakes before Scene::Begin. Throws ConfigError.
void BuildAppScene(Scene& scene, SceneConfig& config);

}  // namespace Vantle
