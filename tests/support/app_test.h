#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace Vantle::Testing {

// A fixture in which a logged exception fails the test, unless the test has taken it.
template <class Harness>
class HarnessTest : public ::testing::Test, public Harness {
public:
    using Harness::Run;

    // Counts the exceptions logged so far, and forgets them.
    int TakeExceptions() { return static_cast<int>(std::erase_if(this->log, IsException)); }

    void TearDown() override {
        this->scene.reset();
        for (const LogMessage& message : this->log) {
            EXPECT_FALSE(IsException(message)) << message.text << " (" << message.stackTrace << ")";
        }
    }

private:
    static bool IsException(const LogMessage& message) { return message.level == LogLevel::Exception; }
};

// On a scene that the test builds itself.
using SceneTest = HarnessTest<SceneHarness>;
// On the app's own scene.
using AppTest = HarnessTest<AppHarness>;

}  // namespace Vantle::Testing
