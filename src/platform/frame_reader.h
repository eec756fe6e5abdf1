#pragma once

#include "engine/bitmap.h"
#include "engine/camera.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

class FrameReader : public Port {
public:
    // Renders what the camera sees now, without the interface, and reads it back as an opaque picture.
    // The screen is left as it was. Throws when it cannot render.
    virtual Bitmap Render(const Camera& camera, PixelSize size) = 0;
};

}  // namespace Vantle::inline Platform
