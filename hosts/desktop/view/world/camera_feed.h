#pragma once

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaPlayer>
#include <QVideoSink>
#include <memory>

namespace Vantle::Desktop {

// The picture behind the world: the system's camera, a video that loops, or a still image.
class CameraFeed : public QObject {
    Q_OBJECT

public:
    // `source` is "system" or a file. A source that does not work gets an error line and counts as failed.
    explicit CameraFeed(const std::string& source);

    Q_INVOKABLE void showOn(QVideoSink* sink);
    void setRunning(bool running);
    // Chooses between a device's two cameras, where it has two.
    void setFacingUser(bool facingUser);
    bool failed() const { return failed_; }

private:
    void OpenCamera();
    void OpenFile(const QString& path);
    void Fail(const QString& reason);

    QImage still_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    bool running_ = false, facingUser_ = false, failed_ = false;
};

}  // namespace Vantle::Desktop
