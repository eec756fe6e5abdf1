#include "ui/dialogs/dialog.h"

#include "ui/dialogs/dialog_manager.h"

namespace Vantle::UI {

DialogManager& Dialog::dialogManager() { return *DialogManager::instance; }

}  // namespace Vantle::UI
