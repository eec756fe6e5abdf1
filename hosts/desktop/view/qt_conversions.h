#pragma once

#include <QColor>
#include <QImage>

#include "engine/bitmap.h"
#include "engine/math.h"

namespace Vantle::Desktop {

// The edge between the core's rows, bottom first, and Qt's, top first.
QImage ToQImage(const Bitmap& bitmap);
Bitmap ToBitmap(const QImage& image);

// Components are held within 0 and 1.
QColor ToQColor(Color color);

}  // namespace Vantle::Desktop
