/*
 * Drives a web page that lives in a QML view. Setters store state and emit signals for the view to
 * follow, and the view reports back through the invokable methods, whose events and script answers
 * go to the core by way of host_.mainQueue. A script waits in runningScripts_ under its id until
 * Answer takes it out. StartEngine makes the profile once, at the first scheme, user agent or
 * load, so the switches have to be set before that to decide on remote debugging.
 */
#include "adapters/web_engine_browser.h"

#include <fmt/format.h>

#include "engine/json.h"
#include "platform/crypto.h"
#include "view/qt_conversions.h"
#include "web/page_address.h"

namespace Vantle::Desktop {
namespace {

constexpr auto DEBUGGING_VARIABLE = "QTWEBENGINE_REMOTE_DEBUGGING";

// Qt's own navigation signal would lower-case the message's name, and lose the first of two messages in a
// row. This runs in the main frame, in a world that the page's scripts cannot reach.
constexpr auto MESSAGE_SCRIPT = R"(
navigation.addEventListener('navigate', (event) => {{
    const address = event.destination.url;
    if (!address.toLowerCase().startsWith({prefix})) return;
    event.preventDefault();
    const sender = self.origin === location.origin ? location.href : '';
    console.log({mark} + JSON.stringify([address, sender]));
}});)";

// Qt reports neither an exception nor a result code. The origin is checked here again, before anything
// that a page could have replaced is called, since the page may have changed on the way.
constexpr auto SCRIPT_WRAPPER = R"((() => {{
    if (location.origin !== {origin}) return ['{wrongOrigin}', 'The page is of another origin'];
    try {{
        const value = {script}
        ;return ['0', value instanceof Object ? JSON.stringify(value) : String(value ?? '')];
    }} catch (error) {{
        return ['{threw}', String(error)];
    }}
}})())";

std::string TextOf(const QUrl& url) {
    return url.toEncoded().toStdString();
}

QPointF DirectionOf(SlideEdge edge) {
    // The comparison turns into 1.0 or 0.0, so Left gives (-1, 0) and Bottom gives (0, 1).
    const auto along = [edge](SlideEdge low, SlideEdge high) { return edge == low ? -1.0 : edge == high; };
    return {along(SlideEdge::Left, SlideEdge::Right), along(SlideEdge::Top, SlideEdge::Bottom)};
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(Host& host)
    : host_(host),
      messageMark_(QString::fromStdString(NewGuid())),
      launchSize_(host.window.pixelSize()),
      landscape_(launchSize_.x > launchSize_.y) {
    host.options.config.Apply("web.remoteDebuggingPort", debuggingPort_);
    if (debuggingPort_ < 0 || debuggingPort_ > 65535) {
        throw ConfigError("\"web.remoteDebuggingPort\" takes a port from 1 to 65535, or 0 for none");
    }
    host.window.Expose("browser", this);
    connect(&host.window, &QWindow::widthChanged, this, &WebEngineBrowser::FollowWindow);
    connect(&host.window, &QWindow::heightChanged, this, &WebEngineBrowser::FollowWindow);

    slide_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // New key values can make a stopped animation report a value as well. Taking it would let
        // the page jump before its slide starts.
        if (slide_.state() != QAbstractAnimation::Running) return;
        presence_ = value.toReal();
        emit presenceChanged();
    });
    connect(&slide_, &QVariantAnimation::finished, this, &WebEngineBrowser::EndSlide);
}

void WebEngineBrowser::StartEngine() {
    // Chromium reads the variable as it starts, so it is set or cleared once, before the profile
    // is made.
    if (profile_) return;
    // Whoever reaches that port is the signed-in user.
    if (switches_.remoteDebugging && host_.options.development && debuggingPort_ != 0) {
        qputenv(DEBUGGING_VARIABLE, "127.0.0.1:" + QByteArray::number(debuggingPort_));
    } else {
        // This also removes a value inherited from the environment, which would otherwise open a
        // port that the conditions above rule out.
        qunsetenv(DEBUGGING_VARIABLE);
    }
    // It has no storage name, so the pages' session never reaches the disk.
    profile_ = std::make_unique<QQuickWebEngineProfile>();
    emit profileChanged();
}

void WebEngineBrowser::SetSwitches(const Switches& switches) {
    switches_ = switches;
    emit changed();
}

void WebEngineBrowser::SetMessageScheme(const std::string& scheme) {
    // QUrl gives its scheme in lower case and the message script lowers the address, so both can
    // be compared with this as it is.
    scheme_ = QString::fromStdString(scheme).toLower();
    // Comes after scheme_ is set, since profileChanged makes the view read messageScript, which
    // contains the scheme.
    StartEngine();
}

std::string WebEngineBrowser::userAgent() const {
    return profile_ ? profile_->httpUserAgent().toStdString() : std::string();
}

void WebEngineBrowser::setUserAgent(const std::string& text) {
    StartEngine();
    profile_->setHttpUserAgent(QString::fromStdString(text));
}

// Kept as distances from the edges, so that the page follows when the window is resized.
void WebEngineBrowser::SetFrame(const Area& frame) {
    const bool editor = DeviceInfo{.platform = host_.options.platform}.isEditor();
    // Outside the editor a frame is measured against the window's size at launch, whatever its
    // size is now.
    const Vec2 screen = editor ? host_.window.pixelSize() : launchSize_;
    // For a launch size of 1000 x 2000 pixels at ratio 2, the frame (0, 200, 1000, 1800) leaves a
    // top inset of 100 and no others. In a window of 600 x 900, frame() then gives (0, 100, 600,
    // 800).
    insets_ =
        QMarginsF(frame.x, frame.y, screen.x - frame.x - frame.width, screen.y - frame.y - frame.height) /
        host_.window.devicePixelRatio();
    emit changed();
}

QRectF WebEngineBrowser::frame() const {
    return QRectF({}, host_.window.size()).marginsRemoved(insets_);
}

void WebEngineBrowser::FollowWindow() {
    // Emitted at each change of size, since frame() depends on the window even when the
    // orientation stays the same.
    emit changed();
    const bool landscape = host_.window.width() > host_.window.height();
    // Stores the new orientation and compares the old one with it, so that only a flip raises the
    // event. A square window counts as portrait.
    if (std::exchange(landscape_, landscape) == landscape) return;
    host_.mainQueue.Post([this] { OnOrientationChanged.Raise(); });
}

void WebEngineBrowser::SetBackground(Color color) {
    background_ = ToQColor(color);
    emit changed();
}

void WebEngineBrowser::SetToolbarShown(bool shown) {
    toolbarShown_ = shown;
    emit changed();
}

bool WebEngineBrowser::Show(SlideEdge from, double seconds, std::function<void()> done) {
    return Slide(true, from, seconds, std::move(done));
}

bool WebEngineBrowser::Hide(SlideEdge to, double seconds, std::function<void()> done) {
    return Slide(false, to, seconds, std::move(done));
}

// False means that the page already rests where it is wanted; `done` is then dropped without a
// call. A slide under way is replaced, even by one in the same direction.
bool WebEngineBrowser::Slide(bool in, SlideEdge edge, double seconds, std::function<void()> done) {
    if (shown_ == in && slide_.state() != QAbstractAnimation::Running) return false;
    slide_.stop();
    // An animation stopped midway does not report that it finished, so the callback of the
    // interrupted slide is posted here, before the new one takes its place.
    EndSlide();
    shown_ = in;
    slideDirection_ = DirectionOf(edge);
    slideDone_ = std::move(done);
    emit changed();
    // Starts from where the page stands: a Hide that comes at presence 0.4 runs from 0.4 to 0, and
    // takes the full time given.
    slide_.setKeyValues({{0, presence_}, {1, in ? 1.0 : 0.0}});
    slide_.setDuration(qRound(seconds * 1000));
    slide_.start();
    return true;
}

void WebEngineBrowser::EndSlide() {
    // The exchange leaves slideDone_ empty, so that each callback is posted once, whether the
    // slide ends or is interrupted.
    if (slideDone_) host_.mainQueue.Post(std::exchange(slideDone_, nullptr));
}

void WebEngineBrowser::Load(const std::string& url) {
    StartEngine();
    emit loadRequested(QUrl(QString::fromStdString(url)));
}

std::string WebEngineBrowser::origin() const {
    return UI::OriginOf(TextOf(address_));
}

void WebEngineBrowser::RunScript(const std::string& script, const std::string& requiredOrigin,
                                 std::function<void(const ScriptResult&)> done) {
    // Registered before the origin is checked, so that a refusal also finds its callback in Answer
    // and goes through the queue.
    runningScripts_[++lastScriptId_] = std::move(done);
    // An empty requirement is refused, not taken to mean any origin.
    if (requiredOrigin.empty() || requiredOrigin != origin()) {
        return Answer(lastScriptId_, {WRONG_ORIGIN, "The page is of another origin"});
    }
    const std::string source = fmt::format(
        SCRIPT_WRAPPER, fmt::arg("origin", UI::ScriptLiteral(requiredOrigin)), fmt::arg("script", script),
        fmt::arg("wrongOrigin", WRONG_ORIGIN), fmt::arg("threw", SCRIPT_THREW));
    emit scriptRequested(lastScriptId_, QString::fromStdString(source));
}

void WebEngineBrowser::noteScriptAnswer(int id, const QVariant& answer) {
    const QStringList parts = answer.toStringList();
    // The wrapper returns a code and a text, such as "0" and "42". An answer of any other length
    // did not come from a completed run.
    if (parts.size() != 2) return Answer(id, {NO_ANSWER, "The script did not run"});
    Answer(id, {parts[0].toStdString(), parts[1].toStdString()});
}

void WebEngineBrowser::Answer(int scriptId, ScriptResult result) {
    // Taking the entry out lets a script be answered only once: a late answer, for an id that
    // noteProcessEnded has already settled, finds nothing and is ignored.
    auto script = runningScripts_.extract(scriptId);
    if (script) host_.mainQueue.Post([done = std::move(script.mapped()), result] { done(result); });
}

QString WebEngineBrowser::messageScript() const {
    return QString::fromStdString(
        fmt::format(MESSAGE_SCRIPT, fmt::arg("prefix", UI::ScriptLiteral(scheme_.toStdString() + ":")),
                    fmt::arg("mark", UI::ScriptLiteral(messageMark_.toStdString()))));
}

bool WebEngineBrowser::isMessage(const QUrl& url) const {
    return url.scheme() == scheme_;
}

void WebEngineBrowser::noteConsoleLine(const QString& line) {
    // The page's own console output arrives here too; only lines that begin with the mark carry a
    // message.
    if (!line.startsWith(messageMark_)) return;
    const Json pair = ParseJson(line.mid(messageMark_.size()).toStdString()).value_or(Json());
    if (Elements(pair).size() != 2) return;
    host_.mainQueue.Post(
        [this, pair] { OnMessage.Raise(AsString(pair[0]).value_or(""), AsString(pair[1]).value_or("")); });
}

void WebEngineBrowser::noteLoadStarted(const QUrl& url) {
    host_.mainQueue.Post([this, address = TextOf(url)] { OnPageStarted.Raise(address); });
}

// Qt tells no status for a success, and reports an error status as a failed load.
void WebEngineBrowser::noteLoadSucceeded(const QUrl& url) {
    host_.mainQueue.Post([this, address = TextOf(url)] { OnPageFinished.Raise(200, address); });
}

void WebEngineBrowser::noteLoadFailed(int code, const QString& reason) {
    host_.mainQueue.Post([this, code, text = reason.toStdString()] { OnPageError.Raise(code, text); });
}

void WebEngineBrowser::noteProcessEnded() {
    host_.mainQueue.Post([this] { OnContentProcessEnded.Raise(); });
    // Answer removes the entry it is given, which ends the loop. Ids ascend, so the callbacks are
    // posted in the order in which the scripts were requested.
    while (!runningScripts_.empty()) {
        Answer(runningScripts_.begin()->first, {NO_ANSWER, "The page's process ended"});
    }
}

void WebEngineBrowser::requestClose() {
    // shown_ turns false as soon as a Hide begins, so a request made while the page slides out is
    // ignored.
    if (shown_) host_.mainQueue.Post([this] { OnCloseRequested.Raise(); });
}

}  // namespace Vantle::Desktop
