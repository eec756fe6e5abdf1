#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace Vantle::inline Engine {

enum class LogLevel { Error, Assert, Warning, Log, Exception };

std::string_view NameOf(LogLevel level);

struct LogMessage {
    LogLevel level;
    std::string text;
    // For an exception, the part of the frame that it came from; otherwise empty.
    std::string stackTrace;
};

// The log of the whole process. Main thread only; the host prints what it announces.
class EngineLog {
public:
    static void Info(std::string text) { Write({LogLevel::Log, std::move(text), {}}); }
    static void Warning(std::string text) { Write({LogLevel::Warning, std::move(text), {}}); }
    static void Error(std::string text) { Write({LogLevel::Error, std::move(text), {}}); }
    static void Exception(const std::exception_ptr& failure, std::string_view where);
    static void Write(const LogMessage& message);

    static Event<const LogMessage&> OnMessage;
};

// Runs `work`; a failure is logged as an exception and goes no further.
template <class Work>
void LogFailures(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        EngineLog::Exception(std::current_exception(), where);
    }
}

}  // namespace Vantle::inline Engine
