#pragma once

#include <QPointer>
#include <QQuickView>

#include "adapters/media/serial_worker.h"
#include "engine/main_queue.h"
#include "platform/gallery.h"

namespace Vantle::Desktop {

// Picks with a file dialog over the window. The album is the pictures folder, or a folder in it.
class DesktopGallery : public QObject, public Gallery {
    Q_OBJECT

public:
    DesktopGallery(MainQueue& mainQueue, QQuickView& window);
    ~DesktopGallery() override;

    void PickImage(const std::string& title, const std::string& mimeFilter, Picked picked) override;
    void PickVideo(const std::string& title, const std::string& mimeFilter, Picked picked) override;
    void RequestWritePermission(std::function<void(bool granted)> answered) override;
    void SaveToAlbum(const std::optional<std::string>& album, const std::string& path,
                     std::function<void(bool saved)> done) override;

    QString picturesFolder;

private slots:
    // An empty address for a cancelled dialog.
    void Answer(const QUrl& file);

private:
    void Pick(const std::string& title, const std::string& mimeFilter, Picked picked);

    MainQueue& mainQueue_;
    QQuickView& window_;
    QPointer<QObject> dialog_;
    Picked picked_;
    SerialWorker worker_;
};

}  // namespace Vantle::Desktop
