#include "adapters/desktop_device.h"

#include <QDesktopServices>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

#include "host.h"

namespace Vantle::Desktop {

DesktopDevice::DesktopDevice(Host& host) : host_(host) {
    const QLocale locale = QLocale::system();
    info_ = {
        .platform = host.options.platform,
        .appIdentifier = host.options.config.Value("application.identifier", std::string("app.vantle")),
        .appVersion = VANTLE_VERSION,
        .model = "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(),
        .name = QSysInfo::machineHostName().toStdString(),
        .type = "Desktop",
        .operatingSystem = QSysInfo::prettyProductName().toStdString(),
        .operatingSystemFamily = "Linux",
        .locale = locale.bcp47Name().toStdString(),
        .decimalSeparator = locale.decimalPoint().toStdString(),
        .launchUrl = host.options.openUrl,
    };
}

void DesktopDevice::OpenInSystemBrowser(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    // A phone would not open a local file for a page, but a desktop would, and might run it.
    if (address.isRelative() || address.isLocalFile() || !QDesktopServices::openUrl(address)) {
        EngineLog::Error("The system browser could not open an address of the scheme \"" +
                         address.scheme().toStdString() + "\"");
    }
}

void DesktopDevice::Quit() {
    host_.window.OnCloseRequested.Raise();
}

PixelSize DesktopScreen::size() const {
    return host_.window.pixelSize();
}

Area DesktopScreen::safeArea() const {
    constexpr float STATUS_BAR_HEIGHT = 24;  // in interface units
    const Vec2 whole = size();
    return {0, 0, whole.x, whole.y - STATUS_BAR_HEIGHT * density()};
}

float DesktopScreen::density() const {
    return static_cast<float>(host_.window.devicePixelRatio());
}

PixelSize DesktopScreen::resolution() const {
    return glm::max(PixelSize(glm::round(Vec2(size()) * host_.window.renderScale())), 1);
}

void DesktopScreen::setResolution(PixelSize resolution) {
    host_.window.setRenderScale(std::clamp(Vec2(resolution).y / Vec2(size()).y, 0.1f, 2.0f));
}

}  // namespace Vantle::Desktop
