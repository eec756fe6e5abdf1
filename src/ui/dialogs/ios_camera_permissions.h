#pragma once

#include <string>

// The way to the camera permission of iOS. Only an iOS host has that call: in every other build the
// request does nothing and the permission is never granted.
struct IosCameraPermissions {
    static void RequestPermission(const std::string& /*objectName*/, const std::string& /*answerMethod*/) {}
    static bool PermissionGranted() { return false; }
};
