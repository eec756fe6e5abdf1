#include "ui/dialogs/dialog.h"

#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"

namespace Vantle::UI {

DialogManager& Dialog::dialogManager() {
    return *DialogManager::instance;
}

bool LoggingDialog::debug() const {
    return Users::UserManager::instance && Users::UserManager::instance->debug();
}

}  // namespace Vantle::UI
