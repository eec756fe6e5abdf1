#include "scene/sections.h"

namespace Vantle::Sections {

void BuildUsers(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
