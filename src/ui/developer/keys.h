#pragma once

#include "engine/component.h"

namespace Vantle::Util {

// Has the key "m" work the record button.
class DevKeyboardController : public Component {
private:
    void EachFrame() override;
};

}  // namespace Vantle::Util

// Has the Escape key quit the app.
class ExitScript : public Vantle::Component {
private:
    void EachFrame() override;
};
