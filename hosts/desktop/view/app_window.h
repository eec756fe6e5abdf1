#pragma once

#include <QQuickView>
#include <set>

#include "engine/event.h"
#include "engine/input.h"

namespace Vantle::Desktop {

// The phone-shaped window. QML knows it as `appWindow`.
class AppWindow : public QQuickView {
    Q_OBJECT
    Q_PROPERTY(float renderScale READ renderScale NOTIFY renderScaleChanged)

public:
    explicit AppWindow(PixelSize size);

    // Pixels per interface unit for a window of that size, so that it lays out like a phone of any density.
    static float InterfaceScale(PixelSize size);

    // Makes an object known to QML under a name. Before Load.
    void Expose(const QString& name, QObject* object);
    // Loads the interface, and from then on reports input. Throws when the QML has errors.
    void Load(Input& input);
    void Unload();

    PixelSize pixelSize() const;
    // Between Qt's points, from the top left, and the core's screen pixels, from the bottom left.
    Vec2 ToScreenPixels(QPointF point) const;
    QPointF FromScreenPixels(Vec2 pixel) const;

    // The share of the window's pixels, along each side, in which the world is rendered.
    float renderScale() const { return renderScale_; }
    void setRenderScale(float scale);

    // The press that is being delivered was taken by no control.
    Q_INVOKABLE void notePressOnWorld() { pressReachedWorld_ = true; }

    Event<> OnCloseRequested;

signals:
    void renderScaleChanged();

protected:
    bool event(QEvent* event) override;

private:
    void ReportMouse(const QMouseEvent& event);
    void ReportTouches(const QTouchEvent& event);
    void ReportKey(const QKeyEvent& event);
    void ReleaseKeys();
    bool typing() const;

    Input* input_ = nullptr;
    std::set<std::string> keysDown_;
    float renderScale_ = 1;
    bool pressReachedWorld_ = false;
};

}  // namespace Vantle::Desktop
