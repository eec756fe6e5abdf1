/*
 * Grabs the window as seen through a given camera, with the interface transparent for that moment,
 * then cuts and scales the picture to the size asked for.
 */
#include "adapters/window_frame_reader.h"

#include <QQuickItem>

#include "view/app_window.h"
#include "view/qt_conversions.h"
#include "view/world/world_view.h"

namespace Vantle::Desktop {

Bitmap WindowFrameReader::Render(const Camera& camera, PixelSize size) {
    QQuickItem* root = window_.rootObject();
    auto* interface = root ? root->findChild<QQuickItem*>("interface", Qt::FindDirectChildrenOnly) : nullptr;
    if (!interface || size.x <= 0 || size.y <= 0) throw std::runtime_error("there is nothing to render");

    // Hiding it would take the press away from a held record button.
    interface->setOpacity(0);
    QImage frame;
    world_.LookThrough(camera, [&] { frame = window_.grabWindow(); });
    interface->setOpacity(1);
    if (frame.isNull()) throw std::runtime_error("the window cannot be read back");

    const QSize wanted(size.x, size.y);
    frame.convertTo(QImage::Format_RGBX8888);
    if (frame.size() == wanted) return ToBitmap(frame);
    // The largest area of the wanted proportions that fits in the frame, and at least one pixel
    // each way. For 100 x 100 out of 800 x 600 it is 600 x 600, starting at x = 100.
    QRect middle(QPoint(), wanted.scaled(frame.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(frame.rect().center());
    return ToBitmap(frame.copy(middle).scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace Vantle::Desktop
