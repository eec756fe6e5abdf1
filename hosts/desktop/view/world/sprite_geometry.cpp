#include "view/world/sprite_geometry.h"

#include <QVector3D>

namespace Vantle::Desktop {
namespace {

// Qt offers no attributes of one's own, so the standard ones carry other things.
struct Vertex {
    Vec3 position;
    Vec2 onBody;
    Vec2 inAtlas;
    Color color;
    Vec3 styleAndFlash;
    Vec2 pictureSize;
    float unused = 0;
    Vec3 parameters;
};

constexpr Vec2 CORNERS[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

}  // namespace

SpriteGeometry::SpriteGeometry() {
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, onBody), Attribute::F32Type);
    addAttribute(Attribute::TexCoord1Semantic, offsetof(Vertex, inAtlas), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, styleAndFlash), Attribute::F32Type);
    addAttribute(Attribute::TangentSemantic, offsetof(Vertex, pictureSize), Attribute::F32Type);
    addAttribute(Attribute::BinormalSemantic, offsetof(Vertex, parameters), Attribute::F32Type);
    setBounds({-1, -1, -2}, {1, 1, 0});
    Show({});
}

void SpriteGeometry::Show(const std::vector<Sprite>& sprites) {
    // A mesh cannot be empty: without sprites it is one without any extent.
    const std::size_t count = std::max<std::size_t>(sprites.size(), 1) * std::size(CORNERS);
    QByteArray bytes(static_cast<qsizetype>(count * sizeof(Vertex)), 0);
    auto* vertex = reinterpret_cast<Vertex*>(bytes.data());
    for (const Sprite& sprite : sprites) {
        const Vec2 size(sprite.picture.width, sprite.picture.height);
        for (const Vec2 corner : CORNERS) {
            const Vec2 onBody = corner * sprite.reach;
            const Vec3 position = sprite.center + sprite.right * onBody.x + sprite.up * onBody.y;
            // Qt's cameras look down the negative z axis.
            *vertex++ = {.position = {position.x, position.y, -position.z},
                         .onBody = onBody,
                         .inAtlas = Vec2(sprite.picture.x, sprite.picture.y) + size / 2.0f,
                         .color = sprite.color,
                         .styleAndFlash = {static_cast<float>(sprite.style), sprite.flash, 0},
                         .pictureSize = size,
                         .parameters = sprite.parameters};
        }
    }
    // What moves out of sight is no reason to render.
    if (bytes == vertexData()) return;
    setVertexData(bytes);
    update();
}

}  // namespace Vantle::Desktop
