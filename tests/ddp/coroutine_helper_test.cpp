/*
 * Hands work from another thread to the helper and checks that it runs in the scene's frames, in
 * the order queued, and that delayed work waits its time.
 */
#include "ddp/coroutine_helper.h"

#include <thread>

#include "support/app_test.h"

namespace Ostrel::DDP {
namespace {

using DdpCoroutineHelperTest = Vantle::Testing::SceneTest;

TEST_F(DdpCoroutineHelperTest, RunsTheWorkOfAnotherThreadOnTheMainThreadInOrder) {
    scene->Begin();
    CoroutineHelper& helper = CoroutineHelper::GetInstance(*scene);
    EXPECT_EQ(&helper, &CoroutineHelper::GetInstance(*scene));
    std::string done;
    std::thread([&] {
        helper.RunInMainThreadAfter([&] { done += "later"; }, 2);
        // Work queued by running work goes behind what already waits, yet still runs in the same
        // frame.
        helper.RunInMainThread([&] { helper.RunInMainThread([&] { done += "nested "; }); });
        helper.RunInMainThread([&] { done += "first "; });
        helper.RunInMainThread([&] { done += "second "; });
    }).join();
    EXPECT_EQ(done, "");

    Step();
    EXPECT_EQ(done, "first second nested ");
    // With the step before, this stays just short of the 2 seconds.
    Run(1.98);
    EXPECT_EQ(done, "first second nested ");
    Run(5);
    EXPECT_EQ(done, "first second nested later");
}

}  // namespace
}  // namespace Ostrel::DDP
