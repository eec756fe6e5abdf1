#pragma once

#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

inline constexpr auto CAMERA_PERMISSION = "android.permission.CAMERA";
inline constexpr auto MICROPHONE_PERMISSION = "android.permission.RECORD_AUDIO";
inline constexpr auto STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr auto FINE_LOCATION_PERMISSION = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr auto BACKGROUND_LOCATION_PERMISSION = "android.permission.ACCESS_BACKGROUND_LOCATION";

class Permissions : public Port {
public:
    virtual bool Granted(const std::string& permission) const = 0;
    // The prompt pauses the app and takes its focus until it is answered; ask Granted afterwards.
    virtual void Request(const std::string& permission) = 0;
};

}  // namespace Vantle::inline Platform
