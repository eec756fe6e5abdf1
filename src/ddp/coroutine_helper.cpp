/*
 * Carries work to the main thread through one queue, which EachFrame empties. Routines and delayed
 * actions are wrapped as plain actions, so they take the same path.
 */
#include "ddp/coroutine_helper.h"

#include "engine/scene.h"

namespace Ostrel::DDP {

CoroutineHelper& CoroutineHelper::GetInstance(Vantle::Scene& scene) {
    // A call with another scene creates a new helper there, and later calls for that scene share
    // it.
    if (!instance_ || &instance_->scene() != &scene) {
        instance_ = scene.root().CreateChild("CoroutineHelper").Add<CoroutineHelper>();
    }
    return *instance_;
}

Vantle::Routine CoroutineHelper::RunAfter(Action action, double seconds) {
    co_await Vantle::WaitSeconds(seconds);
    action();
}

void CoroutineHelper::RunInMainThread(Action action) {
    actionQueue_.Append(std::move(action));
}

void CoroutineHelper::LaunchFromMainThread(Vantle::Routine routine) {
    // An action has to be copyable, which a routine is not.
    const auto shared = std::make_shared<Vantle::Routine>(std::move(routine));
    // The routine is moved out when the action runs, so the action can run only once.
    RunInMainThread([this, shared] { StartRoutine(std::move(*shared)); });
}

void CoroutineHelper::RunInMainThreadAfter(Action action, double seconds) {
    LaunchFromMainThread(RunAfter(std::move(action), seconds));
}

// Runs until the queue is empty, so an action queued by another action still runs in this frame.
void CoroutineHelper::EachFrame() {
    while (const auto action = actionQueue_.Take()) Vantle::LogFailures("DDP action", *action);
}

}  // namespace Ostrel::DDP
