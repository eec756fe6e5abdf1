#include "ui/developer/keys.h"

#include "capture/combined_record_button.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "ui/dialogs/dialog_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Util {

using namespace UI;

void DevKeyboardController::EachFrame() {
    if (DialogManager::instance->dialogOpen() || VantleWebView::instance->open) return;
    if (scene().input().keyWentDown("m")) CombinedRecordButton::instance->OnPointerDown();
    if (scene().input().keyWentUp("m")) CombinedRecordButton::instance->OnPointerUp();
}

}  // namespace Vantle::Util

void ExitScript::EachFrame() {
    if (scene().input().keyHeld("escape")) ports().device.Quit();
}
