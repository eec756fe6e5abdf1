#include "scene/sections.h"

namespace Vantle::Sections {

void BuildSurroundings(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
