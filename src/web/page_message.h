#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantle::UI {

// What a page asks of the app, written as an address: scheme://name?argument=value&...
struct PageMessage {
    // None for a text without "://".
    static std::optional<PageMessage> Parse(std::string_view address);

    std::optional<std::string> Optional(std::string_view argument) const;
    // Throws when the argument is missing.
    const std::string& Required(std::string_view argument) const;
    // Throws also when it is not a decimal 32-bit integer.
    int RequiredInteger(std::string_view argument) const;

    std::string raw;
    std::string scheme;
    std::string name;
    std::map<std::string, std::string, std::less<>> arguments;
};

}  // namespace Vantle::UI
