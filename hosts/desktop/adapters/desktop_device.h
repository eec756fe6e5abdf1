#pragma once

#include "platform/device.h"
#include "platform/screen.h"

namespace Vantle::Desktop {

class Host;

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Host& host);

    const DeviceInfo& info() const override { return info_; }
    void OpenInSystemBrowser(const std::string& url) override;
    void Quit() override;

private:
    Host& host_;
    DeviceInfo info_;
};

// The window, playing a phone's screen.
class DesktopScreen : public Screen {
public:
    explicit DesktopScreen(Host& host) : host_(host) {}

    PixelSize size() const override;
    Area safeArea() const override;
    float density() const override;
    PixelSize resolution() const override;
    void setResolution(PixelSize resolution) override;
    int targetFrameRate() const override { return frameRate_; }
    // 0 or less lifts the cap.
    void setTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }

private:
    Host& host_;
    int frameRate_ = 60;
};

}  // namespace Vantle::Desktop
