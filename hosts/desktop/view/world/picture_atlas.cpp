/*
 * Packs pictures into a single image of fixed size, divided into shelves of equal cells. A frame
 * runs from BeginFrame through any number of Place calls to EndFrame, which hands the image over
 * if something was painted. Place picks the shelf that suits the size on screen, and Paint fills
 * its least recently used cell there, within the frame's budget. If that fails, Place settles for
 * a cell of another size.
 */
#include "view/world/picture_atlas.h"

#include <algorithm>

namespace Vantle::Desktop {
namespace {

struct ShelfPlan {
    Picture::Format format;
    int width, rows;
};

constexpr int ATLAS_WIDTH = 1536;
constexpr auto SQUARE = Picture::Format::Square;
// Shelves of one format must stand together, widest first, because Place compares each with the
// next. Each width divides 1536 evenly, and the rows add up to a height of 1600.
constexpr ShelfPlan SHELVES[] = {{Picture::Format::Strip, 384, 4},
                                 {SQUARE, 512, 1},
                                 {SQUARE, 256, 1},
                                 {SQUARE, 128, 2},
                                 {SQUARE, 64, 2},
                                 {SQUARE, 32, 4},
                                 {SQUARE, 16, 8}};
// A picture is stretched by up to this much before it moves to a larger cell.
constexpr float MAX_STRETCH = 1.15f;

}  // namespace

PictureAtlas::PictureAtlas() {
    int top = 0;
    for (const auto& [format, width, rows] : SHELVES) {
        const int height = format == SQUARE ? width : width / Picture::STRIP_ASPECT;
        Shelf& shelf = shelves_.emplace_back(Shelf{format, width});
        for (int row = 0; row < rows; ++row, top += height) {
            for (int left = 0; left < ATLAS_WIDTH; left += width)
                shelf.cells.push_back({QRect(left, top, width, height)});
        }
    }
    image_ = QImage(ATLAS_WIDTH, top, QImage::Format_RGBA8888_Premultiplied);
    image_.fill(Qt::transparent);
    setSize(image_.size());
    setFormat(RGBA8);
    setHasTransparency(true);
    // As painted_ starts out true, this hands over the blank image before any picture is placed.
    EndFrame();
}

void PictureAtlas::BeginFrame(int paintings) {
    ++frame_;
    paintingsLeft_ = paintings;
    complete_ = true;
}

PictureAtlas::Cell* PictureAtlas::Find(const Shelf& shelf, const SharedPicture& picture) {
    const auto found = shelf.taken.find(picture.get());
    // A new picture may have the address of one that is gone.
    return found != shelf.taken.end() && !found->second->picture.expired() ? found->second : nullptr;
}

PictureAtlas::Cell* PictureAtlas::Paint(Shelf& shelf, const SharedPicture& picture) {
    const auto stale = shelf.taken.find(picture.get());
    // Find has already failed, so an entry under this address belongs to an expired picture, and
    // its cell is taken over. Otherwise the oldest cell goes; those never used have 0 and come
    // first.
    Cell& cell = stale != shelf.taken.end() ? *stale->second
                                            : *std::ranges::min_element(shelf.cells, {}, &Cell::lastUsed);
    // What was seen in the previous frame may yet be asked for in this one.
    if (!cell.picture.expired() && cell.lastUsed + 1 >= frame_) return nullptr;
    if (paintingsLeft_ == 0) {
        complete_ = false;
        return nullptr;
    }
    --paintingsLeft_;
    // This has to happen before the key changes, or the former picture would still lead to this
    // cell.
    shelf.taken.erase(cell.key);
    cell.picture = picture;
    cell.key = picture.get();
    shelf.taken[cell.key] = &cell;

    QPainter painter(&image_);
    painter.setClipRect(cell.area);
    // Source mode replaces the old pixels; blending transparency over them would leave them as
    // they were.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(cell.area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    picture->paint(painter, cell.area);
    painted_ = true;
    return &cell;
}

std::optional<Area> PictureAtlas::Place(const SharedPicture& picture, float widthPixels) {
    Cell* cell = nullptr;
    for (auto shelf = shelves_.begin(); !cell && shelf != shelves_.end(); ++shelf) {
        if (shelf->format != picture->format) continue;
        const auto smaller = std::next(shelf);
        // For a width of 140 the 256 shelf is passed over, since 128 * 1.15 is 147.2; a width of
        // 150 stays with 256. If no cell can be had there, the loop goes on to the smaller
        // shelves.
        if (smaller != shelves_.end() && smaller->format == shelf->format &&
            static_cast<float>(smaller->width) * MAX_STRETCH >= widthPixels)
            continue;
        cell = Find(*shelf, picture);
        if (!cell) cell = Paint(*shelf, picture);
    }
    // Only the larger shelves passed over above can still hold the picture, and the smallest of
    // them is met first.
    for (auto shelf = shelves_.rbegin(); !cell && shelf != shelves_.rend(); ++shelf)
        cell = Find(*shelf, picture);
    if (!cell) return std::nullopt;

    cell->lastUsed = frame_;
    // Half a pixel in from the edge, so that the neighbours do not bleed in.
    const Vec2 whole(image_.width(), image_.height());
    const Vec2 corner = (Vec2(cell->area.x(), cell->area.y()) + 0.5f) / whole;
    const Vec2 extent = (Vec2(cell->area.width(), cell->area.height()) - 1.0f) / whole;
    return Area{corner.x, corner.y, extent.x, extent.y};
}

bool PictureAtlas::EndFrame() {
    // The bytes are only borrowed: the basic render loop uploads them on this thread.
    if (std::exchange(painted_, false)) {
        setTextureData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(image_.constBits()), image_.sizeInBytes()));
    }
    return complete_;
}

}  // namespace Vantle::Desktop
