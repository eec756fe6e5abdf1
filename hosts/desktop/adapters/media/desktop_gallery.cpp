#include "adapters/media/desktop_gallery.h"

#include <QDir>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStandardPaths>

#include "adapters/qt_image_codec.h"
#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

// The file name patterns of a filter such as "image/*".
QString PatternsOf(const std::string& mimeFilter) {
    const QString prefix = QString::fromStdString(mimeFilter).remove('*');
    const QMimeDatabase mimes;
    QStringList decodable;
    for (const QString& name : QtImageCodec::DecodableMimeTypes()) {
        decodable << mimes.mimeTypeForName(name).name();
    }
    QStringList patterns;
    for (const QMimeType& type : mimes.allMimeTypes()) {
        if (!type.name().startsWith(prefix)) continue;
        // A picture that cannot be decoded would end in a failed capture.
        if (type.name().startsWith("image/") && !decodable.contains(type.name())) continue;
        for (const QString& suffix : type.suffixes()) patterns << "*." + suffix;
    }
    return patterns.join(' ');
}

}  // namespace

DesktopGallery::DesktopGallery(MainQueue& mainQueue, QQuickView& window)
    : picturesFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
      mainQueue_(mainQueue),
      window_(window) {}

DesktopGallery::~DesktopGallery() {
    picked_ = nullptr;
    delete dialog_;
}

void DesktopGallery::PickImage(const std::string& title, const std::string& mimeFilter, Picked picked) {
    Pick(title, mimeFilter, std::move(picked));
}

void DesktopGallery::PickVideo(const std::string& title, const std::string& mimeFilter, Picked picked) {
    Pick(title, mimeFilter, std::move(picked));
}

void DesktopGallery::Pick(const std::string& title, const std::string& mimeFilter, Picked picked) {
    Answer({});
    picked_ = std::move(picked);
    const QString folder = QDir(picturesFolder).exists() ? picturesFolder : QDir::homePath();
    QQmlComponent component(window_.engine(), QUrl("qrc:/qml/capture/GalleryDialog.qml"));
    dialog_ = component.createWithInitialProperties({{"parent", QVariant::fromValue(window_.contentItem())},
                                                     {"title", QString::fromStdString(title)},
                                                     {"patterns", PatternsOf(mimeFilter)},
                                                     {"folder", QUrl::fromLocalFile(folder)}});
    if (!dialog_) {
        EngineLog::Error("Vantle -> Gallery: " + component.errorString().toStdString());
        return Answer({});
    }
    connect(dialog_, SIGNAL(answered(QUrl)), this, SLOT(Answer(QUrl)));
}

void DesktopGallery::Answer(const QUrl& file) {
    if (dialog_) {
        dialog_->disconnect(this);
        dialog_->deleteLater();
    }
    if (!picked_) return;
    std::optional<std::string> path;
    if (file.isLocalFile()) path = file.toLocalFile().toStdString();
    mainQueue_.Post([picked = std::exchange(picked_, nullptr), path] { picked(path); });
}

void DesktopGallery::RequestWritePermission(std::function<void(bool)> answered) {
    const bool writable = QDir().mkpath(picturesFolder) && QFileInfo(picturesFolder).isWritable();
    mainQueue_.Post([answered, writable] { answered(writable); });
}

void DesktopGallery::SaveToAlbum(const std::optional<std::string>& album, const std::string& path,
                                 std::function<void(bool)> done) {
    const QString folder = QDir(picturesFolder).filePath(QString::fromStdString(album.value_or(".")));
    worker_.Post([this, folder, source = QString::fromStdString(path), done] {
        const bool saved =
            QDir().mkpath(folder) && QFile::copy(source, QDir(folder).filePath(QFileInfo(source).fileName()));
        mainQueue_.Post([done, saved] { done(saved); });
    });
}

}  // namespace Vantle::Desktop
