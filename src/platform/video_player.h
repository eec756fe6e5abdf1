#pragma once

#include <cstdint>
#include <string>

#include "engine/bitmap.h"
#include "engine/event.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

// Decodes one video at a time into a texture. An address is a path, with or without "file://" before it.
class VideoPlayer : public Port {
public:
    // Replaces the previous video. OnPrepared or OnError follows.
    virtual void Prepare(const std::string& address) = 0;
    virtual std::int64_t frameCount() const = 0;
    // Pauses on that frame. OnFrameReady or OnError follows.
    virtual void ShowFrame(std::int64_t index) = 0;
    // From the first frame, over and over, with sound.
    virtual void Play() = 0;
    // Lets go of the video; no further event comes for it.
    virtual void Stop() = 0;
    // The frame that was ready last, upright.
    virtual Texture texture() const = 0;

    // In the platform's own movie player.
    virtual void PlayFullScreen(const std::string& address) = 0;

    Event<> OnPrepared;
    Event<std::int64_t> OnFrameReady;
    Event<const std::string&> OnError;
};

}  // namespace Vantle::inline Platform
