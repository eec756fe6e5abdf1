#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/math.h"

namespace Vantle::Desktop {

// Something that can be painted at any size.
struct Picture {
    enum class Format { Square, Strip };
    static constexpr int STRIP_ASPECT = 8;

    // Onto a transparent ground.
    std::function<void(QPainter&, const QRect&)> paint;
    Format format = Format::Square;
};

using SharedPicture = std::shared_ptr<const Picture>;

// The middle square of the texture.
SharedPicture PictureOf(Texture texture);
// One line on a dark pill, shortened to fit.
SharedPicture LabelPicture(const std::string& text);

// The pictures that many objects have in common, each made once.
class PictureLibrary {
public:
    // From assets/pictures. Null, with an error line, when there is none of that name.
    SharedPicture BuiltIn(const std::string& name);
    // A round badge with a Material icon.
    SharedPicture Badge(const std::string& icon, Color color);

private:
    std::map<std::string, SharedPicture> builtIn_;
    std::map<std::pair<std::string, QRgb>, SharedPicture> badges_;
};

}  // namespace Vantle::Desktop
