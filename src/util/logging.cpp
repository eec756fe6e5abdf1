/*
 * Builds one line from an object's run-time class, a method name and a message, and hands it to
 * the engine's log. The debug switch is asked before the line is built, so a silenced message
 * costs no formatting; errors pass regardless.
 */
#include "util/logging.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/log.h"

namespace Vantle::Util {
namespace {

std::string ClassNameOf(const ILoggable& source) {
    const char* mangled = typeid(source).name();
    // The demangler allocates with malloc, hence free; when it fails, the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : mangled;
    // Template arguments go first, since they may hold "::" themselves: "A::Box<B::C>" becomes
    // "A::Box" and then "Box".
    name = name.substr(0, name.find('<'));
    if (const auto scope = name.rfind("::"); scope != name.npos) name.remove_prefix(scope + 2);
    return std::string(name);
}

std::string Line(const ILoggable& source, std::string_view method, std::string_view message) {
    return fmt::format("Vantle -> {}.{} -> {}", ClassNameOf(source), method, message);
}

}  // namespace

void LoggerExtensions::Log(const ILoggable& source, std::string_view method, std::string_view message) {
    if (source.debug()) EngineLog::Info(Line(source, method, message));
}

void LoggerExtensions::LogWarning(const ILoggable& source, std::string_view method,
                                  std::string_view message) {
    if (source.debug()) EngineLog::Warning(Line(source, method, message));
}

void LoggerExtensions::LogError(const ILoggable& source, std::string_view method, std::string_view message) {
    EngineLog::Error(Line(source, method, message));
}

}  // namespace Vantle::Util
