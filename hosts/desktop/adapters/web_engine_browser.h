#pragma once

#include <QMarginsF>
#include <QQuickWebEngineProfile>
#include <QVariantAnimation>
#include <map>
#include <memory>

#include "host.h"
#include "platform/browser.h"

namespace Vantle::Desktop {

// The browser port on Qt WebEngine. Its view exists only in QML (qml/web/Page.qml), which knows this
// object as `browser`, follows its properties and signals, and reports back.
class WebEngineBrowser : public QObject, public Browser {
    Q_OBJECT
    // Null until the core first needs the browser: the switches have to be known before Chromium starts.
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(QString messageScript READ messageScript NOTIFY profileChanged)
    Q_PROPERTY(bool autoplay READ autoplay NOTIFY changed)
    Q_PROPERTY(QRectF frame READ frame NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER background_ NOTIFY changed)
    Q_PROPERTY(bool toolbarShown MEMBER toolbarShown_ NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    // Toward the edge of the slide: x and y are -1, 0 or 1.
    Q_PROPERTY(QPointF slideDirection MEMBER slideDirection_ NOTIFY changed)
    // From 0, hidden, to 1, in place.
    Q_PROPERTY(qreal presence READ presence NOTIFY presenceChanged)

public:
    // The result codes other than "0".
    static constexpr auto SCRIPT_THREW = "1", WRONG_ORIGIN = "2", NO_ANSWER = "3";

    explicit WebEngineBrowser(Host& host);

    void SetSwitches(const Switches& switches) override;
    void SetMessageScheme(const std::string& scheme) override;
    std::string userAgent() const override;
    void setUserAgent(const std::string& text) override;
    void SetFrame(const Area& frame) override;
    void SetBackground(Color color) override;
    void SetToolbarShown(bool shown) override;
    void Load(const std::string& url) override;
    void Reload() override { emit reloadRequested(); }
    // The script is an expression, with or without a final semicolon.
    void RunScript(const std::string& script, const std::string& origin,
                   std::function<void(const ScriptResult&)> done) override;
    bool Show(SlideEdge from, double seconds, std::function<void()> done) override;
    bool Hide(SlideEdge to, double seconds, std::function<void()> done) override;

    // Of the page that is loaded or on its way.
    std::string origin() const;
    QQuickWebEngineProfile* profile() const { return profile_.get(); }
    QString messageScript() const;
    bool autoplay() const { return switches_.autoplay; }
    QRectF frame() const;
    qreal presence() const { return presence_; }

    Q_INVOKABLE bool isMessage(const QUrl& url) const;
    Q_INVOKABLE void noteAddress(const QUrl& url) { address_ = url; }
    Q_INVOKABLE void noteLoadStarted(const QUrl& url);
    Q_INVOKABLE void noteLoadSucceeded(const QUrl& url);
    Q_INVOKABLE void noteLoadFailed(int code, const QString& reason);
    Q_INVOKABLE void noteConsoleLine(const QString& line);
    Q_INVOKABLE void noteScriptAnswer(int id, const QVariant& answer);
    Q_INVOKABLE void noteProcessEnded();
    Q_INVOKABLE void requestClose();

signals:
    void profileChanged();
    void changed();
    void presenceChanged();
    void loadRequested(const QUrl& url);
    void reloadRequested();
    void scriptRequested(int id, const QString& source);

private:
    void StartEngine();
    void FollowWindow();
    bool Slide(bool in, SlideEdge edge, double seconds, std::function<void()> done);
    void EndSlide();
    void Answer(int scriptId, ScriptResult result);

    Host& host_;
    int debuggingPort_ = 0;
    Switches switches_;
    QString scheme_;
    // Marks the console lines of the message script, whose text no page can read.
    const QString messageMark_;
    std::unique_ptr<QQuickWebEngineProfile> profile_;
    QUrl address_;

    const PixelSize launchSize_;
    bool landscape_;
    QMarginsF insets_;
    QColor background_ = Qt::transparent;
    bool toolbarShown_ = false, shown_ = false;
    QPointF slideDirection_;
    qreal presence_ = 0;
    QVariantAnimation slide_;
    std::function<void()> slideDone_;

    int lastScriptId_ = 0;
    std::map<int, std::function<void(const ScriptResult&)>> runningScripts_;
};

}  // namespace Vantle::Desktop
