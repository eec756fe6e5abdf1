/*
 * Casts a box into the centre of the view about five times a second and shows the label of the
 * placed item that it hits. Scan repeats the check, CheckViewTarget casts and decides, and
 * Schedule delays the change. The animator's "Visible" flag is what tells whether the title is
 * shown.
 */
#include "ui/hud/item_title.h"

#include "ar/camera_manager.h"
#include "content/placeables/placeable_object.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

Camera* ActiveCamera() {
    return CameraManager::instance ? CameraManager::instance->activeCamera.get() : nullptr;
}

}  // namespace

void ItemTitle::WhenWoken() {
    instance = this;
}

void ItemTitle::WhenStarted() {
    StartRoutine(Scan());
}

Routine ItemTitle::Scan() {
    // Clearing loop ends the routine for good, as only WhenStarted starts it.
    while (loop) {
        const Input& input = scene().input();
        if (!VantleWebView::instance->open && !input.pointerWentDown() && input.touches().empty()) {
            CheckViewTarget();
        }
        co_await WaitSeconds(0.2);
    }
}

void ItemTitle::CheckViewTarget() {
    const Camera* camera = ActiveCamera();
    if (!camera) return;
    const bool visible = animator->GetBool("Visible");
    const std::optional<CastHit> hit =
        scene().physics().BoxCast(camera->ViewportPointToWorld(boxCenter), boxSize,
                                  camera->object().rotation(), layerMask, maxDistance);
    if (!hit) {
        // Until the first of these calls has run, each further miss queues another one, so several
        // can be pending.
        if (visible) Schedule(0.5, &ItemTitle::DeactivateTitle);
        return;
    }
    const auto* item = hit->collider->object().FindInParents<PlaceableObject>();
    if (!item || item->hidden) return;
    // The name changes at once, even on a title that is already shown.
    text->setText(item->location().label);
    if (!visible) Schedule(0.25, &ItemTitle::ActivateTitle);
}

void ItemTitle::Schedule(double seconds, void (ItemTitle::*call)()) {
    // Drops the calls that have finished, or the list would grow with every change.
    std::erase_if(scheduled_, [](const RoutineHandle& routine) { return !routine.running(); });
    scheduled_.push_back(CallAfter(seconds, [this, call] { (this->*call)(); }));
}

void ItemTitle::ActivateTitle() {
    // Showing cancels what is still pending, so that a hide left from an earlier miss can't close
    // the title again.
    for (const RoutineHandle& routine : std::exchange(scheduled_, {})) routine.Stop();
    SetVisible(true);
}

void ItemTitle::DeactivateTitle() {
    SetVisible(false);
}

void ItemTitle::SetVisible(bool visible) {
    animator->SetBool("Visible", visible);
    animator->SetTrigger("Change");
}

void ItemTitle::HideImmediately() {
    // Sets no "Change" trigger but jumps straight to the idle state, without a transition.
    animator->SetBool("Visible", false);
    animator->Play("Idle");
}

}  // namespace Vantle::UI
