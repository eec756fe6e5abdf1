/*
 * Replaces frame capture and image coding with exact, cheap results that a test can predict.
 * Pictures come from the `paint` callback or are a plain colour, and the codec's encoding and
 * decoding mirror each other, so a bitmap survives the round trip unchanged.
 */
#pragma once

#include <cstring>
#include <functional>

#include "platform/frame_reader.h"
#include "platform/image_codec.h"

namespace Vantle::Testing {

class FakeFrameReader : public FrameReader {
public:
    Bitmap Render(const Camera& camera, PixelSize size) override {
        ++renders;
        return paint ? paint(camera, size) : Bitmap(size.x, size.y, {10, 20, 30});
    }

    std::function<Bitmap(const Camera&, PixelSize)> paint;
    int renders = 0;
};

// Its "PNG" is the size followed by the raw pixels.
class FakeImageCodec : public ImageCodec {
public:
    std::optional<Bitmap> Decode(std::string_view bytes) override {
        PixelSize size;
        if (bytes.size() < sizeof size) return std::nullopt;
        std::memcpy(&size, bytes.data(), sizeof size);
        bytes.remove_prefix(sizeof size);
        // The signs are checked first, since a negative side would turn into a huge unsigned
        // number in the product. The exact length then guarantees that the copy below fills the
        // bitmap without running past it.
        if (size.x <= 0 || size.y <= 0 || bytes.size() != sizeof(Pixel) * size.x * size.y)
            return std::nullopt;
        Bitmap image(size.x, size.y);
        std::memcpy(image.pixels.data(), bytes.data(), bytes.size());
        return image;
    }
    std::string EncodePng(const Bitmap& image) override {
        const PixelSize size(image.width, image.height);
        return std::string(reinterpret_cast<const char*>(&size), sizeof size)
            .append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel));
    }
    Bitmap ResizeBilinear(const Bitmap& image, PixelSize size) override {
        // No blending: the new size is filled from one corner pixel.
        return {size.x, size.y, image.at(0, 0)};
    }
    // That of the bottom left pixel.
    Color DominantColor(const Bitmap& image, int, bool, int mipLevel) override {
        lastMipLevel = mipLevel;
        const Pixel pixel = image.at(0, 0);
        // Scales bytes to the range 0 to 1, so 51 becomes 0.2.
        return Color(pixel.r, pixel.g, pixel.b, 255) / 255.0f;
    }

    int lastMipLevel = -1;
};

}  // namespace Vantle::Testing
