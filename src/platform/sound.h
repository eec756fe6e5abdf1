#pragma once

#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

class Sound : public Port {
public:
    // Plays a built-in sound once.
    virtual void Play(const std::string& clip) = 0;
};

}  // namespace Vantle::inline Platform
