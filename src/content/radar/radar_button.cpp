/*
 * Opens the map on a click, then tells the listeners of OnClick.
 */
#include "content/radar/radar_button.h"

#include "ui/user_interface_manager.h"

namespace Vantle::UI {

void RadarButton::OnButtonClick() {
    UserInterfaceManager::instance->ShowMap();
    OnClick.Raise();
}

}  // namespace Vantle::UI
