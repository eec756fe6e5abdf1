#pragma once

#include <QRasterWindow>

#include "adapters/media/libav_video_player.h"

namespace Vantle::Desktop {

// Plays a movie once over the whole of the app's window. A click or a key ends it sooner.
class MovieWindow : public QRasterWindow, public Tracked {
public:
    MovieWindow(MainQueue& mainQueue, const std::string& address);

private:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override { End(); }
    void keyReleaseEvent(QKeyEvent*) override { End(); }
    void hideEvent(QHideEvent*) override { player_.Stop(); }
    void End();

    LibavVideoPlayer player_;
};

}  // namespace Vantle::Desktop
