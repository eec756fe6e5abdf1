/*
 * Chooses, builds, shows and hides the look of an item. Building is deferred: a job goes to the
 * manager's queue, and its process calls InitializeRepresentation. Show and Hide share the
 * `hidden` flag with that step, so a look that is built while the item is hidden starts inactive.
 * Hiding takes effect after a short delay, through a routine that Show can still stop.
 */
#include "content/placeables/placeable_object.h"
#include "content/placeables/placeables_manager.h"
#include "content/placeables/vantle_animations.h"
#include "engine/physics.h"

namespace Vantle {
namespace {

constexpr double HIDE_DELAY_SECONDS = 0.1;

}  // namespace

void PlaceableObject::setRepresentationId(std::optional<std::string> id) {
    if (id == representationId_) return;
    representationId_ = std::move(id);
    // Before the first look exists only the id is stored; the first build has to be queued by a
    // separate call.
    if (HasRepresentation()) EnqueueRepresentationInstantiation();
}

// The item's own id wins, then its own default, then the manager's default. An id that is not
// registered falls through like a missing one.
const RepresentationPrototype* PlaceableObject::RepresentationToClone() const {
    const RepresentationsManager* manager = RepresentationsManager::instance.get();
    if (const auto* look = manager ? manager->GetRepresentation(representationId_) : nullptr) return look;
    if (defaultRepresentation) return defaultRepresentation.get();
    return manager && manager->defaultRepresentation ? &*manager->defaultRepresentation : nullptr;
}

void PlaceableObject::EnqueueRepresentationInstantiation() {
    if (!RepresentationToClone() || !PlaceablesManager::instance) return;
    auto job = std::make_shared<PlaceableLocationQueueJob>();
    job->location = Location(location_.latitude, location_.longitude);
    job->finishesAtOnce = true;
    job->process = WhileAlive(*this, [this] { InitializeRepresentation(); });
    // Kept before the job is moved into the queue. The id serves as the key there, so it must be
    // set before this method is called.
    spawnJob_ = job;
    PlaceablesManager::instance->AddToQueue(spawnQueueId, id, std::move(job));
}

void PlaceableObject::InitializeRepresentation() {
    // Chosen again here, since the id may have changed while the job waited.
    const RepresentationPrototype* look = RepresentationToClone();
    if (destroyed || !look) return;
    if (representation) representation->object().Destroy();
    representation = look->Clone(object());
    if (hidden) representation->object().setActive(false);
}

VantleAnimations* PlaceableObject::animations() const {
    return (representation ? representation->object() : object()).FindInChildren<VantleAnimations>();
}

void PlaceableObject::Show() {
    if (!std::exchange(hidden, false)) return;
    hideRoutine_.Stop();
    if (representation) representation->object().setActive(true);
    SetLookClickable(true);
    if (const VantleAnimations* look = animations()) look->SetTrigger("Show");
}

void PlaceableObject::Hide(bool animated) {
    const bool wasHidden = std::exchange(hidden, true);
    // A second Hide on a hidden item is never animated. It restarts the delay and then deactivates
    // the look.
    StartHiding(animated && !wasHidden);
}

void PlaceableObject::WhenEnabled() {
    if (hidden) StartHiding(false);
}

void PlaceableObject::StartHiding(bool animated) {
    // Stopping the earlier routine leaves at most one hide pending.
    hideRoutine_.Stop();
    hideRoutine_ = CallAfter(HIDE_DELAY_SECONDS, [this, animated] { FinishHiding(animated); });
}

void PlaceableObject::FinishHiding(bool animated) {
    // An animated hide leaves the look active so that the trigger can play, and turns off its
    // colliders instead. Without animations the look is simply deactivated.
    if (const VantleAnimations* look = animated ? animations() : nullptr) {
        look->SetTrigger("Hide");
        SetLookClickable(false);
    } else if (representation) {
        representation->object().setActive(false);
    }
}

void PlaceableObject::SetLookClickable(bool clickable) {
    if (!representation) return;
    for (auto* collider : representation->object().FindAllInChildren<Collider>(true)) {
        collider->setEnabled(clickable);
    }
}

}  // namespace Vantle
