/*
 * Exercises a thread pool with real threads and real time. One test mixes long, short and
 * immediate work on a single thread and follows a thrown exception into the log, the other calls a
 * debouncer on the pool from several threads at once.
 */
#include "adapters/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "engine/log.h"
#include "util/debounce_dispatcher.h"

namespace Vantle::Desktop {
namespace {

using namespace std::chrono_literals;

// The 30 seconds only bound a hang, since a kept promise returns at once. A promise hands out its
// future once, so a second call with the same promise would throw.
bool Arrives(std::promise<void>& promise) {
    return promise.get_future().wait_for(30s) == std::future_status::ready;
}

TEST(ThreadPoolTest, ShortWaitsOvertakeLongOnesAndAFailureIsLoggedOnTheMainThread) {
    MainQueue mainQueue;
    struct : Tracked {
    } listener;
    std::vector<std::string> logged;
    EngineLog::OnMessage.Add(listener, [&](const LogMessage& message) { logged.push_back(message.text); });
    std::promise<void> ran;
    std::chrono::milliseconds waited{};
    {
        // The pool has one thread, so the hour-long wait must not occupy it. Leaving the block
        // destroys the pool while that work still waits.
        ThreadPool pool(mainQueue, 1);
        pool.RunAfter(1h, [] { ADD_FAILURE() << "Work that still waits is dropped"; });
        pool.Run([] { throw std::runtime_error("broken"); });
        pool.RunAfter(30ms, [&, start = pool.now()] {
            waited = pool.now() - start;
            ran.set_value();
        });
        ASSERT_TRUE(Arrives(ran));
    }
    EXPECT_GE(waited, 30ms);
    // The failure sits in the main queue until Drain runs it on this thread, so logged needs no
    // lock.
    EXPECT_TRUE(logged.empty());
    mainQueue.Drain();
    EXPECT_EQ(logged, std::vector<std::string>{"broken"});
}

TEST(ThreadPoolTest, ADebouncerCalledFromManyThreadsAnswersEveryCallAndNeverOverlapsItsRuns) {
    constexpr int THREADS = 4, CALLS = 2000;
    std::atomic<int> running = 0, answered = 0;
    std::promise<void> allAnswered;
    MainQueue mainQueue;
    ThreadPool pool(mainQueue, 4);
    Util::BasicDebounceDispatcher<int> debounce(pool, 0);

    const auto run = [&] {
        // Two overlapping runs would make one of them return 2, and the yield gives them more
        // chance to overlap.
        const int together = ++running;
        std::this_thread::yield();
        --running;
        return Util::PendingResult<int>::Completed(together);
    };
    // Declared last, so the callers are joined before the debouncer and the pool are destroyed.
    std::vector<std::jthread> callers;
    for (int thread = 0; thread < THREADS; ++thread) {
        callers.emplace_back([&] {
            for (int call = 0; call < CALLS; ++call) {
                debounce.DebounceAsync(run).Then([&](const auto& result) {
                    EXPECT_EQ(result.value(), 1);
                    if (++answered == THREADS * CALLS) allAnswered.set_value();
                });
            }
        });
    }
    EXPECT_TRUE(Arrives(allAnswered));
}

}  // namespace
}  // namespace Vantle::Desktop
