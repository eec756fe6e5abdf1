/*
 * Changes the frame rate and the rendering resolution and logs the values before and after, read
 * back from the screen and not taken from the request.
 */
#include "ui/display/optimizations.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace Vantle::UI {
namespace {

// Repeated presses must not ask for an empty picture, or for one that no graphics card can hold.
constexpr int MAX_RESOLUTION = 8192;

void LogResolution(std::string_view which, PixelSize size) {
    // The y value comes first, so a size of x 1920 and y 1080 is logged as 1080x1920.
    EngineLog::Info(fmt::format("Vantle -> {} resolution {}x{}", which, size.y, size.x));
}

}  // namespace

void Optimizations::SetFrameRate(int frameRate) {
    Screen& screen = ports().screen;
    EngineLog::Info(fmt::format("Vantle -> initial frame rate is {}", screen.targetFrameRate()));
    screen.setTargetFrameRate(frameRate);
    EngineLog::Info(fmt::format("Vantle -> new frame rate is {}", screen.targetFrameRate()));
}

void Optimizations::SetResolution(float factor) {
    Screen& screen = ports().screen;
    LogResolution("initial", screen.resolution());
    const Vec2 scaled = Vec2(screen.resolution()) * factor;
    // Outside the limits the resolution stays as it is. Doubling 2560x1440 gives 5120x2880;
    // doubling again would need 10240, so that press changes nothing.
    if (std::min(scaled.x, scaled.y) >= 1 && std::max(scaled.x, scaled.y) <= MAX_RESOLUTION) {
        screen.setResolution(PixelSize(scaled));
    }
    // The new size is read a second later, when the change has had time to take effect.
    CallAfter(1, [this] { LogResolution("new", ports().screen.resolution()); });
}

}  // namespace Vantle::UI
