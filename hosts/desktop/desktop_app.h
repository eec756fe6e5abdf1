#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <optional>

#include "data_folder_claim.h"
#include "host.h"
#include "view/scene_bridge.h"

namespace Vantle::Desktop {

struct DesktopPlatform;

// What has to be set before the QGuiApplication is made.
void PrepareProcess(PixelSize windowSize);

// The app in its window, running from the Qt event loop.
class DesktopApp : public Tracked {
public:
    // Throws when the data folder is held by another app, or the settings, an adapter or the view cannot be
    // set up. Without a claim it takes one itself.
    explicit DesktopApp(Options options, std::unique_ptr<DataFolderClaim> claim = nullptr);
    ~DesktopApp();

    // Lets the scene finish what it must, then closes the window and raises OnEnded.
    void Quit();
    bool ended() const { return ended_; }

    Host& host() { return host_; }
    DesktopPlatform& platform() { return *platform_; }
    Scene& scene() { return *scene_; }

    Event<> OnEnded;

private:
    Clocks ReadClocks() const;
    void Tick();
    void FollowWindow();
    void BringForward();

    Host host_;
    std::unique_ptr<DataFolderClaim> claim_;  // before anything reads or writes in the folder
    std::unique_ptr<DesktopPlatform> platform_;
    QElapsedTimer sinceLaunch_;
    Clocks clocks_;
    std::optional<Scene> scene_;
    std::optional<SceneBridge> bridge_;
    QTimer frameTimer_;
    std::optional<double> quitDeadline_;  // real seconds
    bool quitting_ = false;               // from the call of Quit, before its frame
    bool ticking_ = false;
    bool minimized_ = false;
    bool ended_ = false;
};

}  // namespace Vantle::Desktop
