#include "scene/sections.h"

namespace Vantle::Sections {

void BuildNetwork(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
