#pragma once

#include <QObject>
#include <QUrl>

#include "platform/share_sheet.h"

namespace Vantle::Desktop {

class Host;

// Shows what a phone would hand to another app, and offers the clipboard in its place. A new offer
// replaces one that is still open. QML knows it as `shareSheet`.
class SimulatedShareSheet : public QObject, public ShareSheet {
    Q_OBJECT
    Q_PROPERTY(bool open MEMBER open_ NOTIFY changed)
    Q_PROPERTY(bool isFile READ isFile NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString subject MEMBER subject_ NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)

public:
    explicit SimulatedShareSheet(Host& host);

    void ShareText(const SharedText& text) override;
    void ShareFile(const std::string& address, std::function<void(bool shared)> closed) override;

    bool isFile() const { return !file_.isEmpty(); }
    Q_INVOKABLE void copy();
    Q_INVOKABLE void dismiss() { Close(false); }

signals:
    void changed();

private:
    void Open(const QString& title, const QString& subject, const QString& text, const QUrl& file = {});
    void Close(bool shared);

    Host& host_;
    bool open_ = false;
    QString title_, subject_, text_;
    QUrl file_;
    std::function<void(bool)> closed_;
};

}  // namespace Vantle::Desktop
