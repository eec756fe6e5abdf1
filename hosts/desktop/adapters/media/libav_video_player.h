#pragma once

#include <memory>

#include "adapters/media/serial_worker.h"
#include "engine/main_queue.h"
#include "platform/video_player.h"

namespace Vantle::Desktop {

class MovieWindow;

// Decodes on a worker thread, one frame for each request; the main thread keeps the time.
class LibavVideoPlayer : public VideoPlayer {
public:
    explicit LibavVideoPlayer(MainQueue& mainQueue);
    ~LibavVideoPlayer() override;

    void Prepare(const std::string& address) override;
    std::int64_t frameCount() const override;
    void ShowFrame(std::int64_t index) override;
    void Play() override;
    void Stop() override;
    Texture texture() const override { return texture_; }
    void PlayFullScreen(const std::string& address) override;

    // Playing has reached the end, and is about to start again.
    Event<> OnEnd;

private:
    struct Video;
    // One thing that was asked for. The next takes its place, and what was on its way for it is dropped.
    struct Request;

    void BeginRequest();
    // Runs `work` on the worker, and what it returns on the main thread.
    void Decode(std::function<std::function<void()>()> work);
    void DecodeFrame(std::int64_t index, std::function<void(Texture)> decoded);
    void Present(std::int64_t index, Texture frame);
    void PlayFrom(std::int64_t index);
    std::int64_t NextToShow(std::int64_t shown) const;
    void WhenDue(std::int64_t index, std::function<void()> action);

    MainQueue& mainQueue_;
    std::shared_ptr<Video> video_;
    std::unique_ptr<Request> request_;
    Texture texture_;
    std::unique_ptr<MovieWindow> movie_;
    SerialWorker worker_;
};

}  // namespace Vantle::Desktop
