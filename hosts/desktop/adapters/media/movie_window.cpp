/*
 * Shows a movie in a modal, frameless window that stays hidden until the player is ready. The
 * player's events drive the rest: once prepared, the window appears and playing starts, each ready
 * frame asks for a repaint, and the end or an error stops the player and hides the window.
 */
#include "adapters/media/movie_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "engine/log.h"
#include "view/qt_conversions.h"

namespace Vantle::Desktop {

MovieWindow::MovieWindow(MainQueue& mainQueue, const std::string& address) : player_(mainQueue) {
    setFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModality(Qt::ApplicationModal);
    if (QWindow* app = QGuiApplication::focusWindow()) {
        setTransientParent(app);
        setGeometry(app->geometry());
    } else {
        setGeometry(screen()->geometry());
    }

    player_.OnPrepared.Add(*this, [this] {
        setVisible(true);
        player_.Play();
    });
    player_.OnFrameReady.Add(*this, [this](std::int64_t) { update(); });
    player_.OnEnd.Add(*this, &MovieWindow::End);
    player_.OnError.Add(*this, [this](const std::string& error) {
        EngineLog::Error("Vantle -> Movie player: " + error);
        End();
    });
    player_.Prepare(address);
}

// Hiding a visible window also leads to hideEvent, which stops the player again, so Stop has to
// bear a repeated call.
void MovieWindow::End() {
    player_.Stop();
    hide();
}

void MovieWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect whole(QPoint(), size());
    painter.fillRect(whole, Qt::black);
    const Texture frame = player_.texture();
    if (!frame) return;

    const QImage image = ToQImage(*frame);
    // Fits the picture in without distorting it, and the black fill remains as bars: a 1600x900
    // frame in an 800x600 window becomes 800x450, with 75 pixels of black above and below.
    QRect target(QPoint(), image.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(whole.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

}  // namespace Vantle::Desktop
