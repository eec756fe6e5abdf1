/*
 * Turns failures into log messages and announces each message to the listeners of OnMessage.
 */
#include "engine/log.h"

#include <cstdio>

namespace Vantle::inline Engine {

Event<const LogMessage&> EngineLog::OnMessage;

std::string_view NameOf(LogLevel level) {
    // In the order of LogLevel, whose value is the index; a new level needs its name at the same
    // place.
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<int>(level)];
}

void EngineLog::Exception(const std::exception_ptr& failure, std::string_view where) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Write({LogLevel::Exception, error.what(), std::string(where)});
    } catch (...) {
        Write({LogLevel::Exception, "Unknown failure", std::string(where)});
    }
}

void EngineLog::Write(const LogMessage& message) {
    // A listener that logs or fails must not start an endless round of announcements.
    static bool announcing = false;
    if (announcing) {
        std::fprintf(stderr, "%s\n", message.text.c_str());
        return;
    }
    announcing = true;
    // A listener's exception comes back into Write while announcing is still set, so it goes to
    // stderr, and the flag is then cleared as usual.
    LogFailures("log listener", [&] { OnMessage.Raise(message); });
    announcing = false;
}

}  // namespace Vantle::inline Engine
