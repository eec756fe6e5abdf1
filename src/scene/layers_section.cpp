#include "scene/sections.h"

namespace Vantle::Sections {

void BuildLayers(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
