#include "scene/app_scene.h"

#include "scene/sections.h"

namespace Vantle {

void BuildAppScene(Scene& scene, SceneConfig& config) {
    // Hooks run in this order. The application comes first: its start hook loads the settings.
    Sections::BuildApplication(scene, config);
    Sections::BuildNetwork(scene, config);
    Sections::BuildUsers(scene, config);
    Sections::BuildLocation(scene, config);
    Sections::BuildAugmentedReality(scene, config);
    Sections::BuildLayers(scene, config);
    Sections::BuildPlaceables(scene, config);
    Sections::BuildSurroundings(scene, config);
    Sections::BuildEffects(scene, config);
    Sections::BuildUpload(scene, config);
    Sections::BuildCapture(scene, config);
    Sections::BuildWeb(scene, config);
    Sections::BuildShell(scene, config);
    Sections::BuildDialogs(scene, config);
    Sections::BuildDeveloperTools(scene, config);
}

}  // namespace Vantle
