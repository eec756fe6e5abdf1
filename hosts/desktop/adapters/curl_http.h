#pragma once

#include <memory>
#include <thread>

#include "engine/main_queue.h"
#include "platform/http.h"

namespace Vantle::Desktop {

// Runs all requests side by side on one worker thread. Those still under way when it is destroyed are
// dropped without a report.
class CurlHttp : public Http {
public:
    explicit CurlHttp(MainQueue& mainQueue);
    ~CurlHttp() override;

    RequestHandle Send(HttpRequest request, Completion done) override;

private:
    struct Shared;

    const std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace Vantle::Desktop
