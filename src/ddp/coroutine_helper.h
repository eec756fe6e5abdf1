#pragma once

#include <functional>

#include "ddp/concurrent_queue.h"
#include "engine/component.h"

namespace Ostrel::DDP {

// Owns the routines of the DDP client and carries its work to the main thread.
class CoroutineHelper : public Vantle::Component {
public:
    using Action = std::function<void()>;

    // Creates its scene object on first use.
    static CoroutineHelper& GetInstance(Vantle::Scene& scene);
    // Waits so much app time once it is started, then runs the action.
    static Vantle::Routine RunAfter(Action action, double seconds);

    // These three may be called from any thread. The work begins among the next updates, so before the
    // server's messages of that frame are handled.
    void RunInMainThread(Action action);
    void LaunchFromMainThread(Vantle::Routine routine);
    void RunInMainThreadAfter(Action action, double seconds);

private:
    void EachFrame() override;

    static inline Vantle::Handle<CoroutineHelper> instance_;
    ConcurrentQueue<Action> actionQueue_;
};

}  // namespace Ostrel::DDP
