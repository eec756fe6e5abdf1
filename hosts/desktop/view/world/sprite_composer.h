#pragma once

#include <vector>

#include "view/world/picture_atlas.h"
#include "view/world/scene_mirror.h"
#include "view/world/sprite_geometry.h"

namespace Vantle::Desktop {

// A camera as of one frame, and what lies behind the things it sees.
struct Viewpoint {
    enum class Backdrop { Solid, Outdoors, Room, Video };

    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    float verticalFieldOfView = 60, nearClipPlane = 0.3f, farClipPlane = 1000;
    Vec2 pixels{1};
    float pixelsPerUnit = 1;  // of the interface
    Backdrop backdrop = Backdrop::Solid;
    Color background{0, 0, 0, 1};

    bool operator==(const Viewpoint&) const = default;
};

// Turns what a camera sees of the drawables into sprites, the farthest first.
class SpriteComposer {
public:
    // How soon the picture will be out of date even if nothing changes.
    enum class Liveliness { Still, Twinkling, Moving };

    SpriteComposer(PictureLibrary& pictures, PictureAtlas& atlas) : pictures_(pictures), atlas_(atlas) {}

    void Compose(const std::vector<Drawable>& drawables, const Viewpoint& viewpoint, double seconds);

    const std::vector<Sprite>& sprites() const { return sprites_; }
    Liveliness liveliness() const { return liveliness_; }

private:
    struct Sighting {
        const Drawable* drawable;
        Vec3 center;  // in the camera's space
        float radius, distance, opacity, flash;
    };

    void Sight(const Drawable& drawable);
    void Add(const Sighting& sighting);
    void AddSparkles(const Sighting& sighting, const Sprite& body);
    void AddFigure(const Sighting& sighting, Sprite body);
    void AddFace(const Sighting& sighting, Sprite body);
    void AddShadow(const Sighting& sighting);
    void AddPicture(Sprite sprite, const SharedPicture& picture);
    Sprite BodyOf(const Sighting& sighting) const;
    float PixelsAcross(const Sprite& sprite) const;
    void NoteLiveliness(Liveliness liveliness) { liveliness_ = std::max(liveliness_, liveliness); }

    PictureLibrary& pictures_;
    PictureAtlas& atlas_;
    Viewpoint viewpoint_;
    glm::mat3 toCamera_{1};
    Vec2 halfView_{1};  // at a depth of one metre
    double seconds_ = 0;
    std::vector<Sighting> sightings_;
    std::vector<Sprite> sprites_;
    Liveliness liveliness_ = Liveliness::Still;
};

}  // namespace Vantle::Desktop
