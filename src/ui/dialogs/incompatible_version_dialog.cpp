#include "ui/dialogs/incompatible_version_dialog.h"

#include "app/application_manager.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::UI {

void IncompatibleVersionDialog::WhenStarted() {
    Log("Vantle -> IncompatibleVersionDialog");
    const App::ApplicationManager& app = *App::ApplicationManager::instance;
    const std::string pattern =
        ports().texts.Get(app.runningOniOS() ? updateAppVersioniOS : updateAppVersionAndroid);
    SetMessage(ReplaceAll(pattern, "{0}", app.minVersion.value_or("")));
}

void IncompatibleVersionDialog::SetMessage(const std::string& message) {
    Log("SetMessage", message);
    text->setText(message);
}

}  // namespace Vantle::UI
