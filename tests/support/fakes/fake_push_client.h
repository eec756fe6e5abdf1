/*
 * Counts initializations, failed ones included, and keeps the latest badge, which stays empty
 * until one is set.
 */
#pragma once

#include <optional>

#include "platform/push_client.h"

namespace Vantle::Testing {

// The test raises the events itself.
struct FakePushClient : PushClient {
    bool Initialize() override {
        ++initializations;
        return works;
    }
    // Depends on the present value of `works`, so clearing it later makes the client uninitialized
    // again.
    bool initialized() const override { return works && initializations > 0; }
    void SetBadge(int count) override { badge = count; }

    bool works = true;
    int initializations = 0;
    std::optional<int> badge;
};

}  // namespace Vantle::Testing
