/*
 * Takes a component through waking, enabling, disabling and teardown, and keeps the routines it
 * starts. FollowObject does nothing until WakeOnce has run, then compares running_ with what the
 * object and the enabled flag ask for. Hooks go through RunHook, so one that throws is logged and
 * the caller carries on.
 */
#include "engine/component.h"

#include <typeinfo>

#include "engine/log.h"
#include "engine/scene.h"

namespace Vantle::inline Engine {
namespace {

Routine WaitAndCall(double seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

Scene& Component::scene() const {
    return object_->scene();
}

Ports& Component::ports() const {
    return scene().ports();
}

void Component::setEnabled(bool enabled) {
    SetShown(enabled_, enabled);
    FollowObject();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (tornDown_ || !object_->activeInHierarchy()) return {};
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.running(); });
    // Its first stretch runs before its handle is known, and may itself stop all routines.
    const unsigned epoch = routineEpoch_;
    RoutineHandle handle = scene().routines_.Start(std::move(routine));
    if (epoch != routineEpoch_) handle.Stop();
    if (handle.running()) routines_.push_back(handle);
    return handle;
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> action) {
    return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // Tells a StartRoutine that is still in its first stretch to stop the new routine too.
    ++routineEpoch_;
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::DestroyComponent() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::MarkChanged() {
    if (object_) object_->MarkChanged();
}

void Component::WakeOnce() {
    if (woken_ || tornDown_ || !object_->activeInHierarchy()) return;
    woken_ = true;
    RunHook(&Component::WhenWoken);
}

void Component::FollowObject() {
    if (!woken_) return;
    const bool objectActive = object_->activeInHierarchy() && !tornDown_;
    if (!objectActive) StopAllRoutines();
    if (running_ == (objectActive && enabled_)) return;
    // Flipped before the hook runs, so a hook that calls setEnabled is compared with the new
    // state.
    running_ = !running_;
    if (running_ && !started_) scene().unstarted_.emplace_back(this);
    RunHook(running_ ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void Component::TearDown() {
    if (std::exchange(tornDown_, true)) return;
    // With tornDown_ already set this counts as inactive, so WhenDisabled comes before
    // WhenDestroyed.
    FollowObject();
    if (woken_) RunHook(&Component::WhenDestroyed);
    // Needed for a component that never woke: FollowObject returned early and left its routines
    // running.
    StopAllRoutines();
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        EngineLog::Exception(std::current_exception(), "hook on " + object_->path());
    }
}

}  // namespace Vantle::inline Engine
