#pragma once

#include <string>

#include "engine/component.h"
#include "util/logging.h"

namespace Vantle::UI {

class DialogManager;

// A full-screen dialog. Its object is on while it is shown, so it works in its enable and disable hooks.
class Dialog : public Component {
public:
    // Its key in the registry.
    virtual std::string type() const { return "generic"; }

protected:
    static DialogManager& dialogManager();
};

// A dialog that logs whenever the user manager does.
class LoggingDialog : public Dialog, public Util::ILoggable {
public:
    bool debug() const override;
};

}  // namespace Vantle::UI
