#pragma once

#include <QQuick3DTextureData>
#include <optional>
#include <unordered_map>
#include <vector>

#include "view/world/picture.h"

namespace Vantle::Desktop {

// The one texture from which all sprites are drawn: a cache of pictures, each painted at about the size at
// which it is seen. It has a few large cells and many small ones, and never grows.
class PictureAtlas : public QQuick3DTextureData {
public:
    PictureAtlas();

    // At most `paintings` cells are painted anew until the next frame begins.
    void BeginFrame(int paintings);
    // Where the picture lies, in texture coordinates with y from its top. When the cell that suits
    // `widthPixels` cannot be had, another has to do; when none can, there is no answer.
    std::optional<Area> Place(const SharedPicture& picture, float widthPixels);
    // False when a picture is still waiting to be painted.
    bool EndFrame();

private:
    struct Cell {
        QRect area;
        std::weak_ptr<const Picture> picture;
        const Picture* key = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // Cells of one size.
    struct Shelf {
        Picture::Format format;
        int width;
        std::vector<Cell> cells;
        std::unordered_map<const Picture*, Cell*> taken;
    };

    static Cell* Find(const Shelf& shelf, const SharedPicture& picture);
    Cell* Paint(Shelf& shelf, const SharedPicture& picture);

    QImage image_;
    std::vector<Shelf> shelves_;  // the largest cells first
    std::uint64_t frame_ = 0;
    int paintingsLeft_ = 0;
    bool painted_ = true, complete_ = true;
};

}  // namespace Vantle::Desktop
