/*
 * Wraps textures, labels, bundled images and badges as closures that paint themselves into
 * whatever rectangle they are given. Nothing is drawn when a picture is made; the closure keeps
 * its inputs and does the work on each call. PictureOf and LabelPicture make a new picture every
 * time, while the library hands out the same pointer again for the same name, or for the same icon
 * and colour.
 */
#include "view/world/picture.h"

#include <QImageReader>

#include "engine/log.h"
#include "view/qt_conversions.h"

namespace Vantle::Desktop {
namespace {

void PaintTexture(QPainter& painter, const QRect& area, const Bitmap& bitmap) {
    const int side = std::min(bitmap.width, bitmap.height);
    // A bitmap of 300 by 200 gives a side of 200 and a corner at (50, 0).
    const Pixel& corner = bitmap.at((bitmap.width - side) / 2, (bitmap.height - side) / 2);
    // This image borrows the bitmap's pixels without a copy. The stride is that of the full
    // bitmap, so each row skips what lies outside the square.
    const QImage square(reinterpret_cast<const uchar*>(&corner), side, side,
                        static_cast<qsizetype>(bitmap.width * sizeof(Pixel)), QImage::Format_RGBA8888);
    // Smoothing reads every pixel, which a small cell is not worth.
    const QImage sampled = side > 4 * area.width() ? square.scaled(area.size() * 4) : square;
    painter.fillRect(area, QColor(24, 32, 54));
    // A large source is first cut down cheaply to four times the cell, then smoothed: 1024 pixels
    // go to 64 and then to 16. The flip puts the bitmap's first row at the bottom.
    painter.drawImage(
        area, sampled.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).mirrored());
}

void PaintLabel(QPainter& painter, const QRect& area, const QString& text) {
    QFont font("Inter");
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(area.height() / 2);
    const QFontMetrics metrics(font);
    // Leaves room for the pill's round ends. In an area of 384 by 48 the text gets at most 332
    // pixels, and the pill about 375.
    const QString line =
        metrics.elidedText(text.simplified(), Qt::ElideRight, area.width() - area.height() - 4);

    QRectF pill(0, 0, metrics.horizontalAdvance(line) + area.height() * 0.9, area.height() - 4);
    pill.moveCenter(QRectF(area).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(11, 16, 32, 190));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, line);
}

void PaintBadge(QPainter& painter, const QRect& area, const QString& icon, const QColor& color) {
    // The pen straddles the outline, so half the ring's width is taken off to keep the stroke
    // inside the area.
    const qreal side = area.width(), ring = side * 0.055, inset = ring / 2 + 0.5;
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0, color.lighter(125));
    ground.setColorAt(1, color.darker(120));
    painter.setBrush(ground);
    painter.setPen(QPen(Qt::white, ring));
    painter.drawEllipse(QRectF(area).adjusted(inset, inset, -inset, -inset));

    QFont font("Material Icons");
    font.setPixelSize(qRound(side * 0.56));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, icon);
}

template <class Paint>
SharedPicture MakePicture(Paint paint, Picture::Format format = Picture::Format::Square) {
    return std::make_shared<const Picture>(Picture{std::move(paint), format});
}

}  // namespace

SharedPicture PictureOf(Texture texture) {
    if (!texture || texture->pixels.empty()) return nullptr;
    return MakePicture([texture = std::move(texture)](QPainter& painter, const QRect& area) {
        PaintTexture(painter, area, *texture);
    });
}

SharedPicture LabelPicture(const std::string& text) {
    if (text.empty()) return nullptr;
    return MakePicture([line = QString::fromStdString(text)](
                           QPainter& painter, const QRect& area) { PaintLabel(painter, area, line); },
                       Picture::Format::Strip);
}

SharedPicture PictureLibrary::BuiltIn(const std::string& name) {
    // The entry is added as null before the file is tried, so a name that fails is reported once
    // and later calls return null quietly.
    const auto [entry, isNew] = builtIn_.try_emplace(name);
    if (!isNew) return entry->second;
    const QString path = QString(":/assets/pictures/%1.svg").arg(QString::fromStdString(name));
    if (!QImageReader(path).canRead()) {
        EngineLog::Error("The built-in picture \"" + name + "\" cannot be read");
        return nullptr;
    }
    return entry->second = MakePicture([path](QPainter& painter, const QRect& area) {
               // The image is read anew for each painting, at the size of the area.
               QImageReader reader(path);
               reader.setScaledSize(area.size());
               painter.drawImage(area, reader.read());
           });
}

SharedPicture PictureLibrary::Badge(const std::string& icon, Color color) {
    const QColor ground = ToQColor(color);
    SharedPicture& badge = badges_[{icon, ground.rgba()}];
    if (badge) return badge;
    return badge = MakePicture(
               [name = QString::fromStdString(icon), ground](QPainter& painter, const QRect& area) {
                   PaintBadge(painter, area, name, ground);
               });
}

}  // namespace Vantle::Desktop
