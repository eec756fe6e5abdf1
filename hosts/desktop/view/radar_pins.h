#pragma once

#include <QColor>
#include <QQuickItem>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace Vantle::Desktop {

// Draws all of the radar's pins around its own centre, in one batch, and turns as their container does.
class RadarPins : public QQuickItem, public Tracked {
    Q_OBJECT
    // Both are read once.
    Q_PROPERTY(QColor regularColor MEMBER regularColor_)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor_)

public:
    RadarPins() { setFlag(ItemHasContents); }

private:
    struct Dots {
        std::vector<Vec2> regular, highlighted;
        bool operator==(const Dots&) const = default;
    };

    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void FollowRadar();

    QColor regularColor_, highlightColor_;
    Dots dots_;
};

}  // namespace Vantle::Desktop
