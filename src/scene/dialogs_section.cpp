#include "scene/sections.h"

namespace Vantle::Sections {

void BuildDialogs(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
