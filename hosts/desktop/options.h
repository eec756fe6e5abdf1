#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/device.h"
#include "scene/scene_config.h"

namespace Vantle::Desktop {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct Options {
    enum class Action { Run, PrintHelp, PrintVersion };
    enum class PermissionPolicy { Ask, Grant, Deny };
    struct LocationSource {
        enum class Kind { Simulated, System, NmeaFile };

        Kind kind = Kind::Simulated;
        double latitude = 52.52, longitude = 13.405, heading = 0;  // degrees
        std::string file;
    };

    Action action = Action::Run;
    SceneConfig config;  // the config file, with the flags that stand for settings laid over it
    bool development = false;
    std::string dataDir;  // absolute
    RuntimePlatform platform = RuntimePlatform::Android;
    PixelSize size{390, 844};
    LocationSource location;
    PermissionPolicy permissions = PermissionPolicy::Ask;
    std::optional<std::string> cameraSource;  // "system" or a file; none for the drawn world
    std::string microphoneSource = "system";  // or a file
    std::string openUrl;
    std::optional<std::string> credentialsFile;
};

// `arguments` come without the program's name. Throws UsageError or ConfigError.
Options ParseOptions(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace Vantle::Desktop
