#pragma once

#include "engine/bitmap.h"
#include "engine/routine.h"
#include "util/native_device_orientation.h"

namespace Vantle::Util {

class TextureTransform {
public:
    // Sets upright what was seen through a device held that way. An image that already is comes back
    // itself, one frame later.
    static Task<Texture> RotateToOrientation(Texture image, DeviceOrientation orientation);

private:
    static Bitmap Rotate(const Bitmap& image, bool clockwise);
    static Bitmap Flip(const Bitmap& image, bool vertical);
};

}  // namespace Vantle::Util
