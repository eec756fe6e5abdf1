#pragma once

#include <string>

#include "platform/device.h"

namespace Vantle::Util {

// The device's language as two letters; "en" for one that the app does not know.
struct LanguageUtil {
    // As the server expects it.
    static std::string systemLanguageCode(const DeviceInfo& device);
    // As the string tables name it, which is not always the same.
    static std::string interfaceLanguageCode(const DeviceInfo& device);
};

}  // namespace Vantle::Util
