#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantle::inline Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;  // not premultiplied
    bool operator==(const Pixel&) const = default;
};

// Rows are stored bottom row first: (0, 0) is the bottom left corner.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

// A finished picture. It never changes, so it may be shared with other threads.
using Texture = std::shared_ptr<const Bitmap>;

}  // namespace Vantle::inline Engine
