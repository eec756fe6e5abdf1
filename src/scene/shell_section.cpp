#include "scene/sections.h"

namespace Vantle::Sections {

void BuildShell(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
