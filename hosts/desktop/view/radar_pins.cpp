/*
 * Follows the radar's pins on the scene's draw event and paints them as textured squares in Qt's
 * scene graph. FollowRadar sorts the pin positions into two lists and asks for a repaint only when
 * they differ from the last ones. updatePaintNode then rebuilds the vertices of two nodes, one for
 * each list. Turning is left to the item's own rotation, so it needs no new vertices.
 */
#include "view/radar_pins.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include "content/radar/radar_manager.h"
#include "content/radar/radar_pin.h"
#include "view/scene_bridge.h"

namespace Vantle::Desktop {
namespace {

constexpr float REGULAR_RADIUS = 2.5f, HIGHLIGHT_RADIUS = 4;

QImage DotImage(QColor color, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The ellipse stays one pixel inside the image, so that linear filtering fades into a
    // transparent rim.
    painter.drawEllipse(image.rect().adjusted(1, 1, -1, -1));
    return image;
}

// Any number of equal dots.
class DotsNode : public QSGGeometryNode {
public:
    // The texture has twice the resolution of the square it fills: a radius of 2.5 at a pixel
    // ratio of 1 gives 10 pixels for a square 5 wide.
    DotsNode(QQuickWindow& window, QColor color, float radius)
        : radius_(radius),
          texture_(window.createTextureFromImage(
              DotImage(color, qRound(4 * radius * window.devicePixelRatio())))) {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
        material_.setTexture(texture_.get());
        material_.setFiltering(QSGTexture::Linear);
        // Geometry and material are members and the node's ownership flags stay unset, so Qt does
        // not delete them.
        setGeometry(&geometry_);
        setMaterial(&material_);
    }

    // The offsets count upward.
    void Place(Vec2 centre, const std::vector<Vec2>& offsets) {
        constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
        geometry_.allocate(static_cast<int>(offsets.size() * std::size(CORNERS)));
        auto* vertex = geometry_.vertexDataAsTexturedPoint2D();
        for (const Vec2 offset : offsets) {
            for (const Vec2 corner : CORNERS) {
                // Pins count y upward and the item downward, hence the minus. Corners go from 0..1
                // to -1..1, so with a radius of 4 the corner (1, 0) lies at (+4, -4) from the
                // dot's middle.
                const Vec2 point = centre + Vec2(offset.x, -offset.y) + (2.0f * corner - 1.0f) * radius_;
                vertex++->set(point.x, point.y, corner.x, corner.y);
            }
        }
        markDirty(DirtyGeometry);
    }

private:
    float radius_;
    std::unique_ptr<QSGTexture> texture_;
    QSGGeometry geometry_{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial material_;
};

}  // namespace

void RadarPins::componentComplete() {
    QQuickItem::componentComplete();
    SceneBridge::Of(*this)->scene.OnDraw.Add(*this, [this](const Scene::Changes&) { FollowRadar(); });
}

void RadarPins::FollowRadar() {
    const auto& radar = UI::RadarManager::instance;
    // A hidden item keeps its last dots and rotation until a draw event finds it visible again.
    if (!radar || !isVisible()) return;
    setRotation(-radar->radarPinContainer->angles().z);

    Dots dots;
    dots.regular.reserve(radar->radarPins.size());
    for (const auto& handle : radar->radarPins) {
        const UI::RadarPin& pin = *handle;
        // It has no place before it has started.
        if (pin.rect) (pin.isNew ? dots.highlighted : dots.regular).push_back(pin.positionVector);
    }
    if (dots == dots_) return;
    dots_ = std::move(dots);
    update();
}

// Qt calls this while the GUI thread is blocked, so dots_ can be read without a lock.
QSGNode* RadarPins::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    QSGNode* root = previous;
    if (!root) {
        root = new QSGNode;
        // The order matters: the nodes are found again as first and last child, and the later one
        // is drawn on top.
        root->appendChildNode(new DotsNode(*window(), regularColor_, REGULAR_RADIUS));
        root->appendChildNode(new DotsNode(*window(), highlightColor_, HIGHLIGHT_RADIUS));
    }
    const Vec2 centre(width() / 2, height() / 2);
    static_cast<DotsNode*>(root->firstChild())->Place(centre, dots_.regular);
    static_cast<DotsNode*>(root->lastChild())->Place(centre, dots_.highlighted);
    return root;
}

}  // namespace Vantle::Desktop
