#include "scene/sections.h"

namespace Vantle::Sections {

void BuildAugmentedReality(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
