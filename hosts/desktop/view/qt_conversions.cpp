/*
 * Copies pixels between Bitmap and QImage as RGBA8888, one row at a time and in reverse row order,
 * and turns engine colours into QColor.
 */
#include "view/qt_conversions.h"

#include <cstring>

namespace Vantle::Desktop {

QImage ToQImage(const Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(bitmap.height - 1 - y), &bitmap.at(0, y), bitmap.width * sizeof(Pixel));
    }
    return image;
}

Bitmap ToBitmap(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Bitmap bitmap(rgba.width(), rgba.height());
    for (int y = 0; y < bitmap.height; ++y) {
        void* row = &bitmap.at(0, y);
        std::memcpy(row, rgba.constScanLine(bitmap.height - 1 - y), bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

QColor ToQColor(Color color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

}  // namespace Vantle::Desktop
