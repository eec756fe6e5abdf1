#include "scene/sections.h"

namespace Vantle::Sections {

void BuildUpload(Scene&, SceneConfig&) {}

}  // namespace Vantle::Sections
