#pragma once

#include "engine/scene.h"
#include "scene/scene_config.h"

// The sections of the app's scene. Each adds its objects under the root, and may refer to the objects
// of the sections that BuildAppScene lists before it.
namespace Vantle::Sections {

void BuildApplication(Scene& scene, SceneConfig& config);
void BuildNetwork(Scene& scene, SceneConfig& config);
void BuildUsers(Scene& scene, SceneConfig& config);
void BuildLocation(Scene& scene, SceneConfig& config);
void BuildAugmentedReality(Scene& scene, SceneConfig& config);
void BuildLayers(Scene& scene, SceneConfig& config);
void BuildPlaceables(Scene& scene, SceneConfig& config);
void BuildSurroundings(Scene& scene, SceneConfig& config);
void BuildEffects(Scene& scene, SceneConfig& config);
void BuildUpload(Scene& scene, SceneConfig& config);
void BuildCapture(Scene& scene, SceneConfig& config);
void BuildWeb(Scene& scene, SceneConfig& config);
void BuildShell(Scene& scene, SceneConfig& config);
void BuildDialogs(Scene& scene, SceneConfig& config);
void BuildDeveloperTools(Scene& scene, SceneConfig& config);

}  // namespace Vantle::Sections
