#include "scene/sections.h"

namespace Vantle::Sections {

void BuildEffects(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
