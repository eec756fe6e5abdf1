#pragma once

#include <QStringList>
#include <cstdint>

#include "platform/image_codec.h"

namespace Vantle::Desktop {

// Qt's image codecs, and Leptonica's median cut.
class QtImageCodec : public ImageCodec {
public:
    // Enough for the photos of a 48 megapixel camera.
    static constexpr std::int64_t MAX_PIXELS = 50'000'000;

    // The MIME types of what Decode takes, as far as this machine's Qt can read it.
    static QStringList DecodableMimeTypes();

    std::optional<Bitmap> Decode(std::string_view bytes) override;
    std::string EncodePng(const Bitmap& image) override;
    Bitmap ResizeBilinear(const Bitmap& image, PixelSize size) override;
    Color DominantColor(const Bitmap& image, int quality, bool ignoreWhite, int mipLevel) override;
};

}  // namespace Vantle::Desktop
