/*
 * Holds what is being shared for a sheet in the window, one at a time, and tells the sharer how it
 * ended. Opening a new one first closes the last as not shared, while copying to the clipboard
 * closes it as shared.
 */
#include "device/simulated_share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "host.h"

namespace Vantle::Desktop {

SimulatedShareSheet::SimulatedShareSheet(Host& host) : host_(host) {
    host.window.Expose("shareSheet", this);
}

void SimulatedShareSheet::ShareText(const SharedText& text) {
    Open(QString::fromStdString(text.title.value_or("")), QString::fromStdString(text.subject),
         QString::fromStdString(text.text));
}

void SimulatedShareSheet::ShareFile(const std::string& address, std::function<void(bool)> closed) {
    constexpr std::string_view PREFIX = "file://";
    const QString path =
        QString::fromStdString(address.substr(address.starts_with(PREFIX) ? PREFIX.size() : 0));
    const QUrl file = QUrl::fromLocalFile(path);
    Open({}, file.fileName(), path, file);
    // Set only after Open, which closes the previous sheet and would otherwise report this one as
    // not shared at once.
    closed_ = std::move(closed);
}

void SimulatedShareSheet::copy() {
    if (!open_) return;
    auto* content = new QMimeData;
    content->setText(text_);
    if (isFile()) content->setUrls({file_});
    // The clipboard takes ownership of the content, so it isn't deleted here.
    QGuiApplication::clipboard()->setMimeData(content);
    Close(true);
}

void SimulatedShareSheet::Open(const QString& title, const QString& subject, const QString& text,
                               const QUrl& file) {
    Close(false);
    title_ = title;
    subject_ = subject;
    text_ = text;
    file_ = file;
    open_ = true;
    emit changed();
}

void SimulatedShareSheet::Close(bool shared) {
    // Emptying the field as it is read lets each callback be posted only once, however often the
    // sheet is closed. The posted task keeps its own copy.
    if (auto closed = std::exchange(closed_, nullptr))
        host_.mainQueue.Post([closed, shared] { closed(shared); });
    open_ = false;
    emit changed();
}

}  // namespace Vantle::Desktop
