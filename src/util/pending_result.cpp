/*
 * Wraps callables so that calling them gives a pending result: one turns finished work into true,
 * the other moves an action to a worker. Nothing starts before the wrapper is called.
 */
#include "util/pending_result.h"

namespace Vantle::Util {

std::function<PendingResult<bool>()> YieldingTrue(std::function<PendingWork()> function) {
    return [function = std::move(function)] {
        PendingResult<bool> result;
        function().Then([result](const PendingWork& work) {
            work.failed() ? result.Fail(work.failure()) : result.Resolve(true);
        });
        return result;
    };
}

std::function<PendingWork()> OnWorker(WorkerTasks& tasks, std::function<void()> action) {
    return [&tasks, action = std::move(action)] {
        PendingWork work;
        tasks.Run([work, action] {
            // Of catches what the action throws, so the caller's result fails instead of staying
            // pending.
            work.Follow(PendingWork::Of([&] {
                action();
                return PendingWork::Completed();
            }));
        });
        return work;
    };
}

}  // namespace Vantle::Util
