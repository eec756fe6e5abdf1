/*
 * Feeds a video sink from a camera, a video file or a still image. The constructor sets up at most
 * one of them: "system" opens the default camera, while a file is tried as an image first and goes
 * to the media player if that fails. The rest stay empty, so showOn and setRunning act on whatever
 * exists. Errors from the camera and the player end in Fail.
 */
#include "view/world/camera_feed.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMediaDevices>
#include <QUrl>
#include <QVideoFrame>
#include <cstring>

#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

QVideoFrame FrameOf(const QImage& image) {
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBX8888));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    for (int y = 0; y < image.height(); ++y) {
        // A line of 100 pixels takes 400 bytes, but the frame may space its lines further apart,
        // so the offset uses the frame's own stride.
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), image.bytesPerLine());
    }
    frame.unmap();
    return frame;
}

}  // namespace

// Qt reads the backend variable when it loads its multimedia backend, so it is set before any
// camera or player is made. A value already present is kept.
CameraFeed::CameraFeed(const std::string& source) {
    // Qt's default, GStreamer, plays next to nothing without further plug-ins.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    source == "system" ? OpenCamera() : OpenFile(QString::fromStdString(source));
}

void CameraFeed::OpenCamera() {
    if (QMediaDevices::videoInputs().isEmpty()) return Fail("this computer has no camera");
    camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    session_ = std::make_unique<QMediaCaptureSession>();
    session_->setCamera(camera_.get());
    connect(camera_.get(), &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& reason) { Fail(reason); });
}

void CameraFeed::OpenFile(const QString& path) {
    QImageReader reader(path);
    // Photos often carry their orientation as metadata, which is applied here.
    reader.setAutoTransform(true);
    // A null image stays null when converted, so a file that cannot be read as a picture goes on
    // to the player.
    still_ = reader.read().convertToFormat(QImage::Format_RGBX8888);
    if (!still_.isNull()) return;

    player_ = std::make_unique<QMediaPlayer>();
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { Fail(reason); });
    // Starts the video again at its end unless it has been paused. The connection is queued, so
    // that play() runs after the player has finished its own change of status.
    connect(
        player_.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && running_) player_->play();
        },
        Qt::QueuedConnection);
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void CameraFeed::showOn(QVideoSink* sink) {
    if (session_) session_->setVideoSink(sink);
    if (player_) player_->setVideoSink(sink);
    // A still image is sent once, here, whereas camera and player keep delivering frames to the
    // sink.
    if (!still_.isNull()) sink->setVideoFrame(FrameOf(still_));
}

void CameraFeed::setRunning(bool running) {
    if (std::exchange(running_, running) == running) return;
    if (camera_) camera_->setActive(running);
    if (player_) running ? player_->play() : player_->pause();
}

void CameraFeed::setFacingUser(bool facingUser) {
    if (std::exchange(facingUser_, facingUser) == facingUser || !camera_) return;
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto wanted = std::ranges::find(
        cameras, facingUser ? QCameraDevice::FrontFace : QCameraDevice::BackFace, &QCameraDevice::position);
    // Many desktop cameras report no position. Nothing matches then, and the current camera stays.
    if (wanted != cameras.end()) camera_->setCameraDevice(*wanted);
}

void CameraFeed::Fail(const QString& reason) {
    // The first error is logged and later ones are dropped, as failed_ is not reset.
    if (std::exchange(failed_, true)) return;
    EngineLog::Error("The camera shows nothing, so the world is drawn instead: " + reason.toStdString());
}

}  // namespace Vantle::Desktop
