#pragma once

#include <string>

#include "engine/event.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

enum class RuntimePlatform { Android, IPhone, MacEditor, WindowsEditor, MacPlayer, WindowsPlayer, Other };

struct DeviceInfo {
    bool isAndroid() const { return platform == RuntimePlatform::Android; }
    bool isIPhone() const { return platform == RuntimePlatform::IPhone; }
    bool isWindowsEditor() const { return platform == RuntimePlatform::WindowsEditor; }
    bool isEditor() const { return platform == RuntimePlatform::MacEditor || isWindowsEditor(); }

    RuntimePlatform platform = RuntimePlatform::Android;
    std::string appIdentifier;
    std::string appVersion;
    std::string model;
    std::string name;
    std::string type;  // "Unknown", "Handheld", "Console" or "Desktop"
    std::string operatingSystem;
    std::string operatingSystemFamily;  // "Other", "MacOSX", "Windows" or "Linux"
    std::string locale;                 // a language tag such as "de-AT" or "zh-Hans"
    std::string decimalSeparator = ".";
    std::string launchUrl;  // the app link that opened the app, if any
};

class Device : public Port {
public:
    virtual const DeviceInfo& info() const = 0;
    virtual void OpenInSystemBrowser(const std::string& url) = 0;
    virtual void Quit() = 0;

    // An app link arrived while the app runs.
    Event<const std::string&> OnLinkActivated;
};

}  // namespace Vantle::inline Platform
