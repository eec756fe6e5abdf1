#include "scene/sections.h"

namespace Vantle::Sections {

void BuildDeveloperTools(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
