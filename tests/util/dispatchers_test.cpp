/*
 * Checks when debounced and throttled calls run and which result each caller receives. The fake
 * tasks hold a clock that the test moves by hand, so run times are exact. Functions made by Call
 * note their number and time in a shared list, and a call missing from that list was replaced by
 * another or never ran.
 */
#include <gtest/gtest.h>

#include "support/fakes/fake_worker_tasks.h"
#include "util/debounce_dispatcher.h"
#include "util/throttle_dispatcher.h"

namespace Vantle::Util {
namespace {

using namespace std::chrono_literals;
using Result = PendingResult<int>;

class DispatchersTest : public ::testing::Test {
protected:
    using Runs = std::vector<std::pair<int, long>>;  // which call, and when in milliseconds

    // A function that notes its run and returns `result`.
    std::function<Result()> Call(int number, Result result) {
        // Number and result are copied, because the function may run long after Call has returned;
        // the time is noted at the run.
        return [=, this] {
            runs.emplace_back(number, tasks.now().count());
            return result;
        };
    }
    std::function<Result()> Call(int number) { return Call(number, Result::Completed(number)); }
    // Throws instead of returning a failed result, so the dispatcher itself has to turn the
    // exception into one.
    static Result Throw() { throw std::runtime_error("failed"); }

    Testing::FakeWorkerTasks tasks;
    Runs runs;
};

TEST_F(DispatchersTest, DebounceRunsTheLastCallOfABurstAndEveryCallerGetsItsResult) {
    BasicDebounceDispatcher<int> debounce(tasks, 1000);
    std::vector<Result> results;
    for (int number = 1; number <= 10; ++number) {
        results.push_back(debounce.DebounceAsync(Call(number)));
        tasks.Advance(100ms);
    }
    tasks.Advance(10s);
    // Call 10 is made at 900 and waits 1000, hence 1900. The nine before it never run, yet their
    // callers receive 10.
    EXPECT_EQ(runs, (Runs{{10, 1900}}));
    for (const Result& result : results) EXPECT_EQ(result.value(), 10);
}

TEST_F(DispatchersTest, DebounceCallDuringTheRunJoinsItAndALaterOneStartsANewBurst) {
    BasicDebounceDispatcher<int> debounce(tasks, 1000);
    // Copies share one outcome: resolving this one later ends the run that returned a copy.
    const Result slow;
    debounce.DebounceAsync(Call(1, slow));
    tasks.Advance(1s);
    const Result joined = debounce.DebounceAsync(Call(2));
    tasks.Advance(4s);
    EXPECT_FALSE(joined.done());

    slow.Resolve(7);
    EXPECT_EQ(joined.value(), 7);
    const Result next = debounce.DebounceAsync(Call(3));
    tasks.Advance(1s);
    EXPECT_EQ(next.value(), 3);
    // Call 2 joined the open run and is missing. Call 3 was made at 5000, after the run had ended,
    // and waits its own 1000.
    EXPECT_EQ(runs, (Runs{{1, 1000}, {3, 6000}}));
}

TEST_F(DispatchersTest, DebounceGoesOnAfterAFailureAndALateWorkerDoesNotWaitAgain) {
    BasicDebounceDispatcher<int> debounce(tasks, 1000);
    const Result failed = debounce.DebounceAsync(Throw);
    tasks.Advance(1s);
    EXPECT_THROW(failed.value(), std::runtime_error);

    debounce.DebounceAsync(Call(2));
    // The call is due at 2000, but the clock reaches 4000 before a worker gets to it. It then runs
    // at once, not at 5000.
    tasks.Stall(3s);
    tasks.Advance(0s);
    EXPECT_EQ(runs, (Runs{{2, 4000}}));
}

TEST_F(DispatchersTest, PlainFormsRunOnAWorkerAndOutliveTheirDispatcher) {
    std::string order;
    const PendingWork work;
    PendingResult<bool> awaited;
    {
        DebounceDispatcher debounce(tasks, 100), other(tasks, 100);
        ThrottleDispatcher throttle(tasks, 200);
        debounce.Debounce([&] { order += "a"; });
        debounce.Debounce([&] { order += "b"; });
        for (const char* name : {"x", "y", "z"}) throttle.Throttle([&, name] { order += name; });
        awaited = other.DebounceAsync([&] { return work; });
    }
    // Even the first throttled call goes to a worker, so nothing has run when the dispatchers are
    // destroyed.
    EXPECT_EQ(order, "");
    tasks.Advance(1s);
    // "x" runs first, "b" after 100 and "z" after 200; "a" and "y" were replaced by later calls.
    EXPECT_EQ(order, "xbz");
    EXPECT_FALSE(awaited.done());
    work.Resolve();
    EXPECT_TRUE(awaited.value());
}

TEST_F(DispatchersTest, ThrottleRunsTheFirstCallAtOnceAndTheLatestAfterTheInterval) {
    BasicThrottleDispatcher<int> throttle(tasks, 1000);
    EXPECT_EQ(throttle.ThrottleAsync(Call(1)).value(), 1);
    const Result second = throttle.ThrottleAsync(Call(2));
    const Result third = throttle.ThrottleAsync(Call(3));
    tasks.Advance(1500ms);
    EXPECT_EQ(second.value(), 3);
    EXPECT_EQ(third.value(), 3);

    // The trailing run has an interval of its own.
    throttle.ThrottleAsync(Call(4));
    tasks.AdvanceTo(5s);
    throttle.ThrottleAsync(Call(5));
    // Call 4 is made at 1500 but waits until 2000, as the interval restarted with the run at 1000.
    // By 5000 no interval is left, so call 5 runs immediately.
    EXPECT_EQ(runs, (Runs{{1, 0}, {3, 1000}, {4, 2000}, {5, 5000}}));
}

TEST_F(DispatchersTest, ThrottleIntervalFollowsItsTwoSwitches) {
    const struct {
        bool fromStart, resetOnFailure, fails;
        // The second run is measured from the start of its case. Counted from the end of a run of
        // 400 it comes at 1400, counted from its start at 1000, but never before the first has
        // ended: 1500 for a run of 1500. With resetOnFailure a failure at 400 frees it at 400,
        // while a success does not.
        std::chrono::milliseconds runTime, secondRun;
    } cases[] = {
        {false, false, false, 400ms, 1400ms}, {true, false, false, 400ms, 1000ms},
        {true, false, false, 1500ms, 1500ms}, {false, false, true, 400ms, 1400ms},
        {false, true, true, 400ms, 400ms},    {false, true, false, 400ms, 1400ms},
    };
    for (const auto& c : cases) {
        const auto start = tasks.now();
        BasicThrottleDispatcher<int> throttle(tasks, 1000, c.fromStart, c.resetOnFailure);
        const Result first;
        throttle.ThrottleAsync(Call(1, first));
        throttle.ThrottleAsync(Call(2));
        tasks.Advance(c.runTime);
        c.fails ? first.Fail(std::make_exception_ptr(std::runtime_error("failed"))) : first.Resolve(1);
        tasks.Advance(10s);
        EXPECT_EQ(runs.back(), (Runs::value_type{2, (start + c.secondRun).count()})) << "case " << &c - cases;
    }
}

TEST_F(DispatchersTest, ThrottledFunctionMayCallItsDispatcherOrThrow) {
    BasicThrottleDispatcher<int> throttle(tasks, 1000);
    const Result failed = throttle.ThrottleAsync([&] {
        // Made while the outer function is still running, so it has to be queued. The exception
        // that follows must neither lose it nor shorten its interval.
        throttle.ThrottleAsync(Call(2));
        return Throw();
    });
    EXPECT_TRUE(failed.failed());
    tasks.Advance(1s);
    EXPECT_EQ(runs, (Runs{{2, 1000}}));
}

}  // namespace
}  // namespace Vantle::Util
