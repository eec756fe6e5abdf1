#pragma once

#include "platform/push_client.h"

namespace Vantle::Desktop {

class Host;

// Registers with a made-up id, and so only in the Development environment. No notification ever
// arrives. The badge goes into the window's title.
class SimulatedPushClient : public PushClient {
public:
    explicit SimulatedPushClient(Host& host) : host_(host) {}

    bool Initialize() override;
    bool initialized() const override { return initialized_; }
    void SetBadge(int count) override;

private:
    Host& host_;
    bool initialized_ = false;
};

}  // namespace Vantle::Desktop
