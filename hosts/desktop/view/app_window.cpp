/*
 * Shows the QML interface in a window of fixed size and passes keys, mouse and touches on to the
 * core's Input. Input is reported only between Load and Unload, while input_ is set. QML items
 * receive a pointer event first, and only then is it reported, together with whether the world was
 * pressed.
 */
#include "view/app_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/log.h"

namespace Vantle::Desktop {

AppWindow::AppWindow(PixelSize size) {
    setTitle("Vantle");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    // Turns pixels into interface units: 780x1688 has scale 2 and becomes 390x844.
    const Vec2 units = Vec2(size) / InterfaceScale(size);
    resize(qRound(units.x), qRound(units.y));
    // Like a phone's screen: the core reads its size once, for the safe area and the browser's frame.
    setMinimumSize(this->size());
    setMaximumSize(this->size());
    QGuiApplication::setFont(QFont("Inter"));

    Expose("appWindow", this);
    // The handler below writes the warnings to the log, so Qt need not print them as well.
    engine()->setOutputWarningsToStandardError(false);
    connect(engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            EngineLog::Write({LogLevel::Exception, warning.toString().toStdString(), "view"});
        }
    });
}

float AppWindow::InterfaceScale(PixelSize size) {
    const auto fit = [&](Vec2 layout) { return std::min(Vec2(size).x / layout.x, Vec2(size).y / layout.y); };
    constexpr Vec2 USUAL_LAYOUT{390, 844}, SMALLEST_LAYOUT{360, 640};
    // The usual layout sets the scale, but a short window does not shrink below 1 while the
    // smallest layout still fits. 390x640 would get 0.76 from the usual layout and gets 1; 200x400
    // fits neither and gets 0.56.
    return std::max(fit(USUAL_LAYOUT), std::min(fit(SMALLEST_LAYOUT), 1.0f));
}

void AppWindow::Expose(const QString& name, QObject* object) {
    rootContext()->setContextProperty(name, object);
}

void AppWindow::Load(Input& input) {
    setSource(QUrl("qrc:/qml/Main.qml"));
    if (status() != Ready) {
        QStringList reasons;
        for (const QQmlError& error : errors()) reasons << error.toString();
        throw std::runtime_error("the interface cannot be loaded: " + reasons.join("; ").toStdString());
    }
    // Set last, so that nothing is reported when loading has thrown.
    input_ = &input;
}

void AppWindow::Unload() {
    // Cleared first, so events that arrive while the items are torn down are not reported.
    input_ = nullptr;
    setSource({});
}

PixelSize AppWindow::pixelSize() const {
    const QSize pixels = size() * devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

Vec2 AppWindow::ToScreenPixels(QPointF point) const {
    // With height 844 and ratio 2, the point (10, 44) becomes (20, 1600).
    return {point.x() * devicePixelRatio(), (height() - point.y()) * devicePixelRatio()};
}

QPointF AppWindow::FromScreenPixels(Vec2 pixel) const {
    return {pixel.x / devicePixelRatio(), height() - pixel.y / devicePixelRatio()};
}

void AppWindow::setRenderScale(float scale) {
    // The new value is stored before the signal, so a handler reads the new scale. An equal value
    // emits nothing.
    if (std::exchange(renderScale_, scale) != scale) emit renderScaleChanged();
}

bool AppWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
        // The window stays open, and whoever listens decides what closing means. This comes before
        // the test of input_, so it also works with no interface loaded.
        event->ignore();
        OnCloseRequested.Raise();
        return true;
    }
    if (!input_) return QQuickView::event(event);

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) ReportKey(*static_cast<QKeyEvent*>(event));
    // A window without focus gets no key releases, so held keys would seem stuck.
    if (type == QEvent::FocusOut) ReleaseKeys();
    if (!event->isPointerEvent()) return QQuickView::event(event);

    // Only once the items have had a press is it known whether a control took it.
    pressReachedWorld_ = false;
    // During this call QML may run notePressOnWorld. Clearing the flag before each pointer event
    // keeps an earlier press from speaking for this one.
    const bool handled = QQuickView::event(event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        ReportMouse(*static_cast<QMouseEvent*>(event));
    } else if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd) {
        ReportTouches(*static_cast<QTouchEvent*>(event));
    }
    return handled;
}

void AppWindow::ReportMouse(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    input_->ReportPointer(event.type() == QEvent::MouseButtonPress, ToScreenPixels(event.scenePosition()),
                          !pressReachedWorld_);
}

void AppWindow::ReportTouches(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        const bool began = point.state() == QEventPoint::Pressed;
        // Only the start and end of a touch are reported, so moving and resting fingers are
        // skipped.
        if (!began && point.state() != QEventPoint::Released) continue;
        input_->ReportTouch({point.id(), began ? TouchPhase::Began : TouchPhase::Ended,
                             ToScreenPixels(point.scenePosition()), !pressReachedWorld_});
    }
}

void AppWindow::ReportKey(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress, escape = event.key() == Qt::Key_Escape;
    // While text is typed, presses are dropped but releases still pass, so a key held when the
    // field took focus is let go. Escape always passes.
    if (event.isAutoRepeat() || (down && !escape && typing())) return;
    // Gives names such as "w" and "left". Escape is named by hand because Qt's text for it is
    // "Esc".
    const std::string name = escape ? "escape" : QKeySequence(event.key()).toString().toLower().toStdString();
    if (down) {
        keysDown_.insert(name);
    } else {
        keysDown_.erase(name);
    }
    input_->ReportKey(name, down);
}

void AppWindow::ReleaseKeys() {
    for (const std::string& name : std::exchange(keysDown_, {})) input_->ReportKey(name, false);
}

bool AppWindow::typing() const {
    const QQuickItem* item = activeFocusItem();
    // An item that accepts an input method is taken for a text field; a hidden one does not count,
    // even with focus.
    return item && item->isVisible() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

}  // namespace Vantle::Desktop
