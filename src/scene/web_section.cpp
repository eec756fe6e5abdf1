#include "scene/sections.h"

namespace Vantle::Sections {

void BuildWeb(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
