#pragma once

#include <string>

#include "engine/bitmap.h"
#include "engine/scene.h"

namespace Vantle::Util {

// Pictures of what the main camera sees, without the backdrop. The alpha is what tells a rendering over
// white from one over black.
class TransparentBackgroundRecorder {
public:
    // `rectangle` is in screen pixels. What lies off the screen is transparent.
    static Bitmap capture(Scene& scene, Area rectangle);
    static Bitmap captureScreenshot(Scene& scene);
    // As a PNG file. Throws when that cannot be written.
    static void captureScreenshot(Scene& scene, const std::string& fileName);
};

}  // namespace Vantle::Util
