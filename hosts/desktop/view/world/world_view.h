#pragma once

#include <QColor>
#include <QMatrix4x4>

#include "view/world/camera_feed.h"
#include "view/world/sprite_composer.h"

namespace Vantle::Desktop {

class Host;

// The 3D world, which qml/world/World.qml knows as `worldView`. Every renderer becomes a sprite or a few,
// and all of them one mesh with one texture, since software OpenGL pays dearly for vertices and draw calls.
// The mesh is built anew only when something that it shows has changed.
class WorldView : public QObject, public Tracked {
    Q_OBJECT
    Q_PROPERTY(QQuick3DGeometry* sprites READ sprites CONSTANT)
    Q_PROPERTY(QQuick3DTextureData* atlas READ atlas CONSTANT)
    Q_PROPERTY(Vantle::Desktop::CameraFeed* feed READ feed CONSTANT)  // null for the drawn world
    Q_PROPERTY(
        QString backdrop READ backdrop NOTIFY viewpointChanged)  // "solid", "outdoors", "room" or "video"
    Q_PROPERTY(QColor background READ background NOTIFY viewpointChanged)
    Q_PROPERTY(float fieldOfView READ fieldOfView NOTIFY viewpointChanged)
    // From the camera's space to the scene's, both with the core's axes.
    Q_PROPERTY(QMatrix4x4 cameraPose READ cameraPose NOTIFY viewpointChanged)

public:
    explicit WorldView(Host& host);

    // Shows what that camera sees now, with every picture in place, for as long as `work` runs.
    void LookThrough(const Camera& camera, const std::function<void()>& work);

    QQuick3DGeometry* sprites() { return &geometry_; }
    QQuick3DTextureData* atlas() { return &atlas_; }
    CameraFeed* feed() const { return feed_.get(); }
    QString backdrop() const;
    QColor background() const;
    float fieldOfView() const { return viewpoint_.verticalFieldOfView; }
    QMatrix4x4 cameraPose() const;

signals:
    void viewpointChanged();

private:
    void Draw(const Scene::Changes& changes);
    Viewpoint ViewpointOf(const Camera* camera) const;
    void Show(const Viewpoint& viewpoint, int paintings);
    bool facingUser() const;

    Host& host_;
    Scene* scene_ = nullptr;
    PictureLibrary pictures_;
    PictureAtlas atlas_;
    SpriteGeometry geometry_;
    SceneMirror mirror_{pictures_};
    SpriteComposer composer_{pictures_, atlas_};
    std::unique_ptr<CameraFeed> feed_;
    Viewpoint viewpoint_;
    double staleAt_ = 0;  // app seconds
};

}  // namespace Vantle::Desktop
