#include "adapters/curl_http.h"

#include <fmt/format.h>

#include <QUrl>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "adapters/curl_transfer.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

// The callbacks of one request. They hold the core's objects, so they never leave the main thread: the
// worker knows a request by its number alone.
struct Listener {
    Http::Completion done;
    std::function<void(std::int64_t, std::int64_t)> progress;
    std::string loggedHost;  // empty unless its end is to be logged
};

// The latest figures. However fast the upload, at most one report of them waits in the main queue.
struct Progress {
    std::atomic<std::int64_t> sent = 0, length = 0;
    std::atomic<bool> posted = false;
};

}  // namespace

struct CurlHttp::Shared : std::enable_shared_from_this<Shared> {
    struct Running {
        std::uint64_t number;
        std::unique_ptr<CurlTransfer> transfer;
    };
    struct Orders {
        std::vector<Running> started;
        std::vector<std::uint64_t> cancelled;
        bool quit = false;
    };

    explicit Shared(MainQueue& mainQueue) : mainQueue(mainQueue) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Shared() {
        orders = {};
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    template <class Change>
    void Order(Change change) {
        const std::lock_guard lock(mutex);
        change(orders);
        curl_multi_wakeup(multi);
    }

    Orders TakeOrders() {
        const std::lock_guard lock(mutex);
        return std::exchange(orders, {});
    }

    // From the worker. Runs on the main thread, unless the request is cancelled by then.
    void Tell(std::uint64_t number, std::function<void(Shared&, Listener&)> news) {
        mainQueue.Post([weak = weak_from_this(), number, news = std::move(news)] {
            const auto self = weak.lock();
            if (!self || !self->listeners.contains(number)) return;
            Listener listener = self->listeners.at(number);
            news(*self, listener);
        });
    }

    void TellProgress(std::uint64_t number, const std::shared_ptr<Progress>& latest) {
        if (latest->posted.exchange(true)) return;
        Tell(number, [latest](Shared&, Listener& listener) {
            latest->posted = false;
            listener.progress(latest->sent, latest->length);
        });
    }

    void TellEnd(std::uint64_t number, HttpResponse response) {
        Tell(number, [number, response = std::move(response)](Shared& self, Listener& listener) {
            self.listeners.erase(number);
            if (!listener.loggedHost.empty()) {
                EngineLog::Info(fmt::format("HTTP {}: {} {}{}, {} bytes", listener.loggedHost,
                                            response.status, response.statusMessage, response.failure,
                                            response.body.size()));
            }
            if (listener.done) listener.done(response);
        });
    }

    void Work() {
        constexpr int IDLE_MILLISECONDS = 60'000;
        std::map<CURL*, Running> running;
        for (bool quit = false; !quit;) {
            Orders taken = TakeOrders();
            quit = taken.quit;
            for (Running& request : taken.started) {
                CURL* handle = request.transfer->handle();
                if (request.transfer->Prepare() && curl_multi_add_handle(multi, handle) == CURLM_OK) {
                    running.emplace(handle, std::move(request));
                } else {
                    TellEnd(request.number, request.transfer->Finish(CURLE_FAILED_INIT));
                }
            }
            std::erase_if(running, [&](const auto& entry) {
                const bool dropped = quit || std::ranges::count(taken.cancelled, entry.second.number) > 0;
                if (dropped) curl_multi_remove_handle(multi, entry.first);
                return dropped;
            });

            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                const CURLcode result = message->data.result;
                const auto ended = running.extract(message->easy_handle);
                curl_multi_remove_handle(multi, ended.key());
                TellEnd(ended.mapped().number, ended.mapped().transfer->Finish(result));
            }
            if (!quit) curl_multi_poll(multi, nullptr, 0, IDLE_MILLISECONDS, nullptr);
        }
    }

    MainQueue& mainQueue;
    CURLM* multi;
    std::mutex mutex;
    Orders orders;  // under the mutex

    // Main thread only.
    std::map<std::uint64_t, Listener> listeners;
    std::uint64_t lastNumber = 0;
};

CurlHttp::CurlHttp(MainQueue& mainQueue)
    : shared_(std::make_shared<Shared>(mainQueue)), worker_(&Shared::Work, shared_.get()) {}

CurlHttp::~CurlHttp() {
    shared_->Order([](Shared::Orders& orders) { orders.quit = true; });
    worker_.join();
}

RequestHandle CurlHttp::Send(HttpRequest request, Completion done) {
    const std::uint64_t number = ++shared_->lastNumber;
    Listener& listener = shared_->listeners[number];
    listener.done = std::move(done);
    if (options.detailedLogging)
        listener.loggedHost = QUrl(QString::fromStdString(request.url)).host().toStdString();
    if (request.onUploadProgress) {
        listener.progress = std::exchange(
            request.onUploadProgress,
            [shared = shared_.get(), number, latest = std::make_shared<Progress>()](auto sent, auto length) {
                latest->length = length;
                latest->sent = sent;
                shared->TellProgress(number, latest);
            });
    }
    auto transfer = std::make_unique<CurlTransfer>(std::move(request));
    shared_->Order([&](Shared::Orders& orders) { orders.started.push_back({number, std::move(transfer)}); });

    return RequestHandle([weak = std::weak_ptr(shared_), number] {
        const auto shared = weak.lock();
        if (!shared || shared->listeners.erase(number) == 0) return;
        shared->Order([&](Shared::Orders& orders) { orders.cancelled.push_back(number); });
    });
}

}  // namespace Vantle::Desktop
