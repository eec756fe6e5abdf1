#pragma once

#include <string>

#include "engine/component.h"

namespace Vantle::inline Engine {

// The name of a built-in sound; empty for none.
using AudioClip = std::string;

class AudioSource : public Component {
public:
    void PlayOneShot(const AudioClip& clip);
};

}  // namespace Vantle::inline Engine
