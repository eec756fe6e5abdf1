/*
 * Launches the app against a development server and a temporary folder, then finds items in its
 * window and sends them mouse and key events. Launch writes the configuration, builds the app and
 * waits for a drawn, active window; LaunchSignedIn stores a session first, as the app has to find
 * it at its start. Input goes through AwaitItem, so that a click lands on an item that has come to
 * rest. Log messages gather over several launches of one test, and TearDown checks them.
 */
#include "desktop_support/journey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "view/scene_node.h"

namespace Vantle::Testing {

namespace {

constexpr auto STARTUP_LINE = "Vantle -> Total Startup Time";

bool StandsFor(const QQuickItem& item, const std::string& target) {
    // An item without this property gives a null pointer here, and is then matched by its name
    // alone.
    const auto* node = item.property("node").value<Desktop::SceneNode*>();
    return item.objectName().toStdString() == target ||
           (node && node->object() && node->object()->path() == target);
}

// Of several, the one in front.
QQuickItem* FindBelow(QQuickItem& item, const std::string& target) {
    // Leaves out everything below a hidden or disabled item as well.
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    if (StandsFor(item, target)) return &item;
    const QList<QQuickItem*> children = item.childItems();
    // Later siblings are painted over earlier ones of the same z, so the search begins with the
    // last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = FindBelow(**child, target)) return found;
    }
    return nullptr;
}

std::pair<QRectF, qreal> AppearanceOf(const QQuickItem& item) {
    qreal opacity = 1;
    // An item's own opacity leaves out that of its parents: 0.5 inside a parent of 0.5 appears at
    // 0.25.
    for (const QQuickItem* above = &item; above; above = above->parentItem()) opacity *= above->opacity();
    return {item.mapRectToScene(item.boundingRect()), opacity};
}

}  // namespace

Journey::Journey() {
    EngineLog::OnMessage.Add(*this, [this, echo = std::getenv("VANTLE_TEST_LOG")](const LogMessage& message) {
        log.push_back(message);
        if (echo) fmt::print(stderr, "{}\n", message.text);
    });
}

Journey::~Journey() = default;

void Journey::TearDown() {
    for (const LogMessage& message : log) {
        // Comes before HasFailure, so that a logged exception also brings the screenshot and the
        // log.
        EXPECT_NE(message.level, LogLevel::Exception) << message.text << " (" << message.stackTrace << ")";
    }
    if (HasFailure()) {
        if (app)
            Screenshot(std::string("failed-") +
                       testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const LogMessage& message : log) fmt::print(stderr, "log: {:.300}\n", message.text);
    }
    // Last, since the screenshot needs the window.
    app.reset();
}

Journey::Flags Journey::StandardFlags() {
    const std::string configFile = folder.filePath("config.json").toStdString();
    // Written anew at each call, so a test can alter `config` between launches.
    std::ofstream(configFile) << JsonText(config);
    return {"--server=" + server.address(), "--data-dir=" + DataPath(""), "--config=" + configFile,
            "--credentials-file=" + folder.filePath("credentials.json").toStdString()};
}

void Journey::Launch(const Flags& flags) {
    Flags all = StandardFlags();
    all.insert(all.end(), flags.begin(), flags.end());
    // The log keeps lines of earlier launches. After one start-up this is 1, and AwaitStartup then
    // waits for a second line.
    startupsBeforeLaunch_ = Logged(STARTUP_LINE);
    app = std::make_unique<Desktop::DesktopApp>(Desktop::ParseOptions(all));
    window().requestActivate();
    Await("the window", [&] { return window().isExposed() && window().isActive() && scene().frame() > 0; });
}

void Journey::StoreSession(const Json& state) {
    const Json account = server.Control("create-account", {{"username", USER_NAME}, {"password", PASSWORD}});
    userId = account.at("id");
    // The app moves a token that it finds in the file to the protected store.
    Json settings = {{"version", VANTLE_VERSION},
                     {"user", {{"_id", userId}, {"username", USER_NAME}}},
                     {"credentials", {{"loginMethod", "password"}, {"autoLoginToken", account.at("token")}}},
                     {"state", {{"onboardingFinished", true}, {"tutorialFinished", true}}}};
    // Replaces whole top-level keys: {"tutorialFinished": false} leaves "onboardingFinished" true,
    // but a nested object is not merged.
    settings["state"].update(state);
    std::filesystem::create_directories(DataPath(""));
    // The stream is closed at the end of this statement, so the file is complete before the app
    // starts.
    std::ofstream(DataPath("settings.json")) << JsonText(settings);
}

void Journey::LaunchSignedIn(const Flags& flags, const Json& state) {
    StoreSession(state);
    Flags all = flags;
    all.insert(all.begin(), "--permissions=grant");
    Launch(all);
    AwaitStartup();
}

void Journey::AwaitStartup() {
    Await("the end of start-up", [&] { return Logged(STARTUP_LINE) > startupsBeforeLaunch_; });
    Await("the splash screen to go", [&] { return !FindShown("splash"); });
}

void Journey::Quit() {
    QCloseEvent close;
    // Handled before sendEvent returns, though the app may take longer to end.
    QCoreApplication::sendEvent(&window(), &close);
    Await("the app to end", [&] { return app->ended(); });
    app.reset();
}

void Journey::Await(const std::string& what, const std::function<bool()>& condition, double limitSeconds) {
    if (!WaitFor(condition, limitSeconds)) throw std::runtime_error("Waited in vain for " + what);
}

QQuickItem* Journey::FindShown(const std::string& target) const {
    return FindBelow(*window().contentItem(), target);
}

// Counts frames instead of time, so a slow machine does not make a moving item look still.
QQuickItem& Journey::AwaitItem(const std::string& target) {
    constexpr int STILL_FRAMES = 4;
    std::pair<QRectF, qreal> last;
    std::uint64_t stillSince = scene().frame();
    QQuickItem* item = nullptr;
    Await(target, [&] {
        item = FindShown(target);
        // A missing item, or one with a new place or opacity, starts the count again. If it last
        // changed in frame 10, the wait ends at frame 14, and `item` cannot be null by then.
        if (!item || std::exchange(last, AppearanceOf(*item)) != AppearanceOf(*item))
            stillSince = scene().frame();
        return scene().frame() >= stillSince + STILL_FRAMES;
    });
    return *item;
}

QPoint Journey::CenterOf(const std::string& target) {
    return AppearanceOf(AwaitItem(target)).first.center().toPoint();
}

void Journey::Click(const std::string& target) {
    ClickAt(CenterOf(target));
}

void Journey::ClickAt(QPoint point) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
    // A click made in frame 20 is waited for until frame 22. An app that the click has ended may
    // draw no more, so that ends the wait too.
    Await("the click to be handled",
          [&, frame = scene().frame()] { return app->ended() || scene().frame() > frame + 1; });
}

void Journey::Type(const std::string& target, const std::string& text) {
    Click(target);
    // Selects the old text for Backspace to delete; an empty `text` thus just clears the field.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    TypeKeys(text);
}

void Journey::TypeKeys(const std::string& text) {
    // Sends one key for each byte, which suits ASCII text.
    for (const char character : text) QTest::keyClick(&window(), character);
}

void Journey::Screenshot(const std::string& name) {
    const QDir screenshots(VANTLE_BINARY_DIR "/screenshots");
    screenshots.mkpath(".");
    window().grabWindow().save(screenshots.filePath(QString::fromStdString(name + ".png")));
}

int Journey::Logged(std::string_view part) const {
    // A message counts once, however often it contains the text.
    const auto contains = [&](const LogMessage& message) { return message.text.find(part) != part.npos; };
    return static_cast<int>(std::ranges::count_if(log, contains));
}

std::string Journey::DataPath(const std::string& fileName) const {
    // An empty name gives the folder itself with a slash at its end, as the flags use it.
    return folder.filePath("data").toStdString() + "/" + fileName;
}

}  // namespace Vantle::Testing
