/*
 * Passes a click straight on to the user interface manager's StartBeam.
 */
#include "content/beams/beam_button.h"

#include "ui/user_interface_manager.h"

void BeamButton::OnClick() {
    Vantle::UI::UserInterfaceManager::instance->StartBeam();
}
