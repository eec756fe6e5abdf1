/*
 * Holds what the ways of activating a placed item share: finding the item behind a collider,
 * playing its select animation and opening its editor. Subclasses decide when to call Activate.
 */
#include "content/activation/activate_vantle.h"

#include "content/placeables/vantle_animations.h"
#include "engine/physics.h"
#include "ui/dialogs/dialog_manager.h"
#include "web/vantle_web_view.h"
#include "web/web_view_manager.h"

namespace Vantle {

void ActivateVantle::Activate(PlaceableObject& item, bool animate) {
    const VantleAnimations* look = animate ? item.animations() : nullptr;
    // With no animation wanted or available, the dialog opens at once.
    if (!look) return ShowDialog(item);
    look->SetTrigger("Select");
    StartRoutine(ShowDialogDelayed(item, look->selectTime()));
}

void ActivateVantle::ShowDialog(PlaceableObject& item) {
    if (UI::WebViewManager::instance) UI::WebViewManager::instance->ShowDialog(item, "edit");
    // Raised even when there is no web view manager to show the page.
    OnShowEditor.Raise(item);
}

Routine ActivateVantle::ShowDialogDelayed(Handle<PlaceableObject> item, float seconds) {
    co_await WaitSeconds(seconds);
    // The item may have been destroyed during the wait, which is why a handle is passed and tested
    // here.
    if (item) ShowDialog(*item);
}

bool ActivateVantle::CoveredByPageOrDialog() {
    return (UI::VantleWebView::instance && UI::VantleWebView::instance->open) ||
           (UI::DialogManager::instance && UI::DialogManager::instance->dialogOpen());
}

PlaceableObject* ActivateVantle::ItemOf(const Collider& collider) const {
    const SceneObject& hit = collider.object();
    // The tag must be on the hit object itself, while the item may sit further up.
    return hit.tag == placedObjTag ? hit.FindInParents<PlaceableObject>() : nullptr;
}

}  // namespace Vantle
