/*
 * Turns a picture by a quarter or a half turn, depending on how the device was held. Each turn is
 * written to a new bitmap, so the source is left untouched for others who share it.
 */
#include "capture/texture_transform.h"

namespace Vantle::Util {

Task<Texture> TextureTransform::RotateToOrientation(Texture image, DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::LandscapeLeft:
            co_return std::make_shared<Bitmap>(Rotate(*image, false));
        case DeviceOrientation::LandscapeRight:
            co_return std::make_shared<Bitmap>(Rotate(*image, true));
        case DeviceOrientation::PortraitUpsideDown:
            // Both mirrors make a half turn; one alone would leave writing back to front.
            co_return std::make_shared<Bitmap>(Flip(Flip(*image, true), false));
        default:
            co_await NextFrame();
            // The same shared bitmap, not a copy, so a change made through the result also shows
            // in the argument.
            co_return image;
    }
}

Bitmap TextureTransform::Rotate(const Bitmap& image, bool clockwise) {
    // Width and height swap. With 4 by 3 pixels, (0, 0) lands on (0, 3) clockwise and on (2, 0)
    // otherwise, which are the named directions when row 0 is the bottom one.
    Bitmap turned(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Pixel& target =
                clockwise ? turned.at(y, image.width - 1 - x) : turned.at(image.height - 1 - y, x);
            target = image.at(x, y);
        }
    }
    return turned;
}

Bitmap TextureTransform::Flip(const Bitmap& image, bool vertical) {
    Bitmap mirrored(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            mirrored.at(x, y) =
                vertical ? image.at(x, image.height - 1 - y) : image.at(image.width - 1 - x, y);
        }
    }
    return mirrored;
}

}  // namespace Vantle::Util
