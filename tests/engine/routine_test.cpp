/*
 * Checks when routines run, which clock they wait for and what ends them. The fixture's coroutines
 * leave their progress in its count, and a test can plant a function that runs inside a routine's
 * stretch. Time passes only through the steps that a test takes, so the expected counts are exact.
 */
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

class Routines : public SceneTest {
public:
    Routines() { scene->Begin(); }

    // The unused pointer is a parameter and thus lives in the coroutine's frame. Its use count
    // tells a test whether the frame has been freed.
    Routine Count(double seconds, std::shared_ptr<int> /*heldByTheFrame*/ = {}) {
        for (;;) {
            ++count;
            // Runs between two waits, so whatever ends the routine here does so while its own code
            // is on the stack.
            if (inside) inside();
            co_await WaitSeconds(seconds);
        }
    }
    Task<int> Doubled(Pending<int> input) {
        // The failure is thrown only after a wait, so it has to travel through the task to whoever
        // awaits it.
        co_await input.Arrival();
        if (input.value() < 0) throw std::runtime_error("negative");
        co_return 2 * input.value();
    }
    Routine Store(Pending<int> input) {
        try {
            count = co_await Doubled(input);
        } catch (const std::runtime_error&) {
            count = -1;
        }
    }
    Routine WaitForEachClock() {
        co_await EndOfFrame();
        count = 1;
        co_await WaitRealSeconds(1);
        count = 2;
        co_await WaitSeconds(1);
        count = 3;
    }

    Component& owner = scene->root().CreateChild("owner").Add<Component>();
    std::function<void()> inside;
    int count = 0;
};

TEST_F(Routines, RunAtOnceAndThenOnTime) {
    owner.StartRoutine(Count(1));
    EXPECT_EQ(count, 1);
    Run(0.98);
    EXPECT_EQ(count, 1);
    // Ten seconds in all: one count at the start and one after each second make 11.
    Run(9.02);
    EXPECT_EQ(count, 11);
}

TEST_F(Routines, OnlyAppTimeStandsStillInAPause) {
    SetPaused(true);
    owner.StartRoutine(WaitForEachClock());
    Step();
    EXPECT_EQ(count, 1);
    // Real time goes on in the pause and carries the count to 2. The following wait is for app
    // time and holds until the pause ends.
    Run(10);
    EXPECT_EQ(count, 2);
    SetPaused(false);
    Run(1);
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, EndFromInsideAndReleaseWhatTheyHold) {
    RoutineHandle handle;
    // Destroying the owner has to be the last way, because the others still need it. Switching it
    // off and on again must end the routine too, not merely suspend it.
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { owner.StopAllRoutines(); },
        [&] {
            owner.object().setActive(false);
            owner.object().setActive(true);
        },
        [&] { owner.object().Destroy(); },
    };
    for (const auto& end : ways) {
        const auto held = std::make_shared<int>();
        count = 0;
        // Lets the first stretch pass untouched, so that the handle is assigned before anything
        // tries to stop it. The second stretch then counts to 2 and ends the routine.
        inside = nullptr;
        handle = owner.StartRoutine(Count(0, held));
        inside = end;
        Run(0.1);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Routines, DoNotOutliveASwitchOffInTheirFirstStretch) {
    inside = [&] { owner.object().setActive(false); };
    EXPECT_FALSE(owner.StartRoutine(Count(0)).running());
    // The owner is off by now, so this routine does not even run its first stretch and the count
    // stays at 1.
    EXPECT_FALSE(owner.StartRoutine(Count(0)).running());
    Run(0.1);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, AwaitTasksForTheirValueOrFailure) {
    for (const auto& [given, expected] : {std::pair{21, 42}, {-5, -1}}) {
        const Pending<int> input;
        owner.StartRoutine(Store(input));
        Step();
        input.Resolve(given);
        Step();
        EXPECT_EQ(count, expected);
    }

    const Pending<int> late;
    // Stopped while it waits for the value. The value that arrives later must change nothing, so
    // the count keeps the -1 of the last pair.
    owner.StartRoutine(Store(late)).Stop();
    late.Resolve(1);
    Step();
    EXPECT_EQ(count, -1);
}

}  // namespace
}  // namespace Vantle::Testing
