#include "desktop_app.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtWebEngineQuick>

#include "desktop_platform.h"
#include "scene/app_scene.h"

namespace Vantle::Desktop {

namespace {

// After a hitch app time moves on by no more than this, so that no timer of the app is skipped over.
constexpr double MAX_FRAME_SECONDS = 1.0 / 3;
constexpr double MAX_QUIT_SECONDS = 10;

}  // namespace

void PrepareProcess(PixelSize windowSize) {
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Cameras are rendered and read back in the middle of a frame, which needs the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    if (const float scale = AppWindow::InterfaceScale(windowSize); scale != 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
    QCoreApplication::setApplicationName("vantle");
    QCoreApplication::setApplicationVersion(VANTLE_VERSION);
    QtWebEngineQuick::initialize();
}

DesktopApp::DesktopApp(Options options, std::unique_ptr<DataFolderClaim> claim)
    : host_(std::move(options)),
      claim_(claim ? std::move(claim) : DataFolderClaim::Take(host_.options.dataDir)) {
    sinceLaunch_.start();
    // A later launch on the folder comes in as a phone's app would be opened again: with or without a link.
    claim_->onLink = [this](const std::string& link) {
        if (quitting_) return false;
        host_.mainQueue.Post([this, link] {
            BringForward();
            if (!link.empty()) platform_->device.OnLinkActivated.Raise(link);
        });
        return true;
    };
    platform_ = std::make_unique<DesktopPlatform>(host_);
    clocks_ = ReadClocks();
    scene_.emplace(platform_->ports, clocks_);
    scene_->OnDraw.Add(*this, [this](const Scene::Changes&) { host_.OnDrawing.Raise(); });
    BuildAppScene(*scene_, host_.options.config);
    host_.OnSceneBuilt.Raise(*scene_);
    host_.options.config.RejectUnknownKeys();

    bridge_.emplace(*scene_, host_.mainQueue, *host_.window.engine());
    try {
        host_.window.Load(scene_->input());
        bridge_->RequireAllPathsFound();
    } catch (...) {
        host_.window.Unload();
        throw;
    }
    FollowWindow();
    host_.window.show();
    scene_->Begin();

    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout([this] { Tick(); });
    frameTimer_.start();
}

DesktopApp::~DesktopApp() {
    host_.window.Unload();
}

void DesktopApp::FollowWindow() {
    host_.window.OnCloseRequested.Add(*this, &DesktopApp::Quit);
    QObject::connect(&host_.window, &QWindow::windowStateChanged, &frameTimer_,
                     [this](Qt::WindowState state) {
                         const bool minimized = state == Qt::WindowMinimized;
                         if (std::exchange(minimized_, minimized) != minimized)
                             minimized ? host_.Pause() : host_.Resume();
                     });
    host_.OnPausedChanged.Add(*this, [this](bool paused) {
        host_.mainQueue.Post([this, paused] {
            scene_->NotifyFocus(!paused);
            scene_->NotifyPause(paused);
        });
    });
}

void DesktopApp::BringForward() {
    QWindow& window = host_.window;
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    window.requestActivate();
}

Clocks DesktopApp::ReadClocks() const {
    const double real = static_cast<double>(sinceLaunch_.nsecsElapsed()) / 1e9;
    const double passed = host_.paused() ? 0 : std::min(real - clocks_.realSeconds, MAX_FRAME_SECONDS);
    return {clocks_.appSeconds + passed, real,
            std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
}

void DesktopApp::Tick() {
    // A library may run the event loop from inside a frame.
    if (std::exchange(ticking_, true)) return;
    const Clocks previous = std::exchange(clocks_, ReadClocks());
    LogFailures("host", [&] {
        host_.OnFrame.Raise(*scene_, static_cast<float>(clocks_.appSeconds - previous.appSeconds));
    });
    scene_->Tick(clocks_);
    host_.OnFrameEnded.Raise();
    ticking_ = false;

    const int rate = platform_->screen.targetFrameRate();
    const int interval = rate > 0 ? 1000 / rate : 0;
    if (interval != frameTimer_.interval()) frameTimer_.setInterval(interval);

    if (quitDeadline_ && (!scene_->quitHeld() || clocks_.realSeconds > *quitDeadline_)) {
        frameTimer_.stop();
        host_.window.hide();
        ended_ = true;
        OnEnded.Raise();
    }
}

void DesktopApp::Quit() {
    // At once, since a later launch's link may come before the next frame.
    quitting_ = true;
    host_.mainQueue.Post([this] {
        if (quitDeadline_) return;
        quitDeadline_ = clocks_.realSeconds + MAX_QUIT_SECONDS;
        // A link that came now would be lost. A later launch waits for the folder instead.
        claim_->StopListening();
        scene_->NotifyQuit();
    });
}

}  // namespace Vantle::Desktop
