#pragma once

#include <string_view>

namespace Vantle::Util {

class ILoggable;

// Writes "Vantle -> Class.Method -> message", under the object's run-time class name.
struct LoggerExtensions {
    // These two only while the object's debug switch is on.
    static void Log(const ILoggable& source, std::string_view method, std::string_view message);
    static void LogWarning(const ILoggable& source, std::string_view method, std::string_view message);
    static void LogError(const ILoggable& source, std::string_view method, std::string_view message);
};

class ILoggable {
public:
    virtual ~ILoggable() = default;

    // Override it to follow another object's switch.
    virtual bool debug() const { return _debug; }

    void Log(std::string_view method, std::string_view message = "") const {
        LoggerExtensions::Log(*this, method, message);
    }
    void LogWarning(std::string_view method, std::string_view message = "") const {
        LoggerExtensions::LogWarning(*this, method, message);
    }
    void LogError(std::string_view method, std::string_view message = "") const {
        LoggerExtensions::LogError(*this, method, message);
    }

    bool _debug = false;
};

}  // namespace Vantle::Util
