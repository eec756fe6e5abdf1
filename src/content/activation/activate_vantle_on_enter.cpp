/*
 * Activates, with its animation, the item whose collider enters the trigger, unless interaction is
 * off or a page or dialog is open.
 */
#include "content/activation/activate_vantle_on_enter.h"

#include "engine/log.h"

namespace Vantle {

void ActivateVantleOnEnter::WhenTriggerEntered(Collider& other) {
    if (!interactable || CoveredByPageOrDialog()) return;
    EngineLog::Info("Vantle -> ActivateVantleOnEnter.OnTriggerEnter");
    if (PlaceableObject* item = ItemOf(other)) Activate(*item, true);
}

}  // namespace Vantle
