#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bitmap.h"
#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

// Answers at once.
class ImageCodec : public Port {
public:
    // None for what is not an image, or is too large to decode.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    // Throws when it fails.
    virtual std::string EncodePng(const Bitmap& image) = 0;
    virtual Bitmap ResizeBilinear(const Bitmap& image, PixelSize size) = 0;
    // By median cut over the image halved `mipLevel` times, looking at every `quality`-th pixel.
    virtual Color DominantColor(const Bitmap& image, int quality, bool ignoreWhite, int mipLevel) = 0;
};

}  // namespace Vantle::inline Platform
