#include "scene/sections.h"

namespace Vantle::Sections {

void BuildPlaceables(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
