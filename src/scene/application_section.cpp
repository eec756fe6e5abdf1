#include "scene/sections.h"

namespace Vantle::Sections {

void BuildApplication(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
