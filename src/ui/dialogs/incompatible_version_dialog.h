#pragma once

#include "engine/widgets.h"
#include "platform/texts.h"
#include "ui/dialogs/dialog.h"

namespace Vantle::UI {

// Tells the user that the server wants a newer app. Nothing leads away from it.
class IncompatibleVersionDialog : public LoggingDialog {
public:
    std::string type() const override { return "incompatibleVersion"; }
    void SetMessage(const std::string& message);

    Handle<TextWidget> text;
    // Both take the minimum version.
    LocalizedText updateAppVersioniOS, updateAppVersionAndroid;

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
