/*
 * Keeps each request as an Exchange, in the order of sending, for a test to find by address and
 * then answer, fail or report progress on. Answers travel through the fake loop, so a completion
 * does not run inside the test's own call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/http.h"
#include "support/fakes/fake_loop.h"

namespace Vantle::Testing {

// Records requests, so that a test answers them when it likes.
class FakeHttp : public Http {
public:
    // Shared ownership lets a posted callback keep its exchange alive until the loop has run it.
    struct Exchange : std::enable_shared_from_this<Exchange> {
        void Answer(int status, std::string body = {}) { End({.status = status, .body = std::move(body)}); }
        void Fail(RequestState state = RequestState::Error) { End({.state = state, .failure = "No route"}); }
        void End(HttpResponse response) {
            // Set at once, so Open stops listing the exchange although its completion is still
            // waiting in the loop.
            ended = true;
            loop->Post([self = shared_from_this(), response = std::move(response)] {
                // Cancellation is checked on delivery, so cancelling after the answer still
                // silences it. Taking done out before the call makes a second answer do nothing.
                if (!self->cancelled && self->done) std::exchange(self->done, nullptr)(response);
            });
        }
        void Progress(std::int64_t sent, std::int64_t length) {
            loop->Post([self = shared_from_this(), sent, length] {
                // Progress does not look at ended, so its order relative to the answer is the
                // order in which the test calls them.
                if (!self->cancelled && self->request.onUploadProgress)
                    self->request.onUploadProgress(sent, length);
            });
        }

        HttpRequest request;
        Completion done;
        FakeLoop* loop = nullptr;
        bool ended = false, cancelled = false;
    };
    using Exchanges = std::vector<std::shared_ptr<Exchange>>;

    explicit FakeHttp(FakeLoop& loop) : loop_(loop) {}

    RequestHandle Send(HttpRequest request, Completion done) override {
        const auto exchange = exchanges.emplace_back(std::make_shared<Exchange>());
        exchange->request = std::move(request);
        exchange->done = std::move(done);
        exchange->loop = &loop_;
        // Weak, since a caller's callback may own the handle.
        return RequestHandle([weak = std::weak_ptr(exchange)] {
            if (const auto running = weak.lock()) running->cancelled = true;
        });
    }

    // Those whose address contains the text.
    Exchanges To(std::string_view part) const {
        Exchanges matches = exchanges;
        std::erase_if(matches,
                      [&](const auto& exchange) { return exchange->request.url.find(part) == part.npos; });
        return matches;
    }
    // The same, but only those that still wait for their answer.
    Exchanges Open(std::string_view part = {}) const {
        // An empty part is found in every address, so Open() without an argument considers all
        // exchanges.
        Exchanges matches = To(part);
        std::erase_if(matches, [](const auto& exchange) { return exchange->ended || exchange->cancelled; });
        return matches;
    }

    Exchanges exchanges;

private:
    FakeLoop& loop_;
};

}  // namespace Vantle::Testing
