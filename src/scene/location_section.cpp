#include "scene/sections.h"

namespace Vantle::Sections {

void BuildLocation(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
