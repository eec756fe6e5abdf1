#include "scene/sections.h"

namespace Vantle::Sections {

void BuildCapture(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
