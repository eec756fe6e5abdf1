#pragma once

#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

class Screen : public Port {
public:
    // The screen's pixels, in which input, safe area and the web view's frame are measured.
    virtual PixelSize size() const = 0;
    virtual Area safeArea() const = 0;
    // Pixels per interface unit.
    virtual float density() const { return 1; }
    // The pixels in which the world is rendered and captured, stretched over the whole screen. It is
    // the size until another is set.
    virtual PixelSize resolution() const = 0;
    virtual void setResolution(PixelSize resolution) = 0;
    virtual int targetFrameRate() const = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace Vantle::inline Platform
