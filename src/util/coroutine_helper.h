#pragma once

#include "engine/component.h"

namespace Vantle::Util {

// Always on: runs the routines of code that is no scene object itself, or whose object may be switched off.
class CoroutineHelper : public Component {
public:
    static inline Handle<CoroutineHelper> instance;

private:
    void WhenWoken() override { instance = this; }
};

}  // namespace Vantle::Util
