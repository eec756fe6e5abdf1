#pragma once

#include "engine/component.h"

namespace Vantle::AR {

// Marks the object of one tracked face. The MeshRenderer beside it carries the mask.
class Face : public Component {};

}  // namespace Vantle::AR
