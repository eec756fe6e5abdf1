#include "web/page_message.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/text.h"

namespace Vantle::UI {

std::optional<PageMessage> PageMessage::Parse(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::size_t nameEnd = rest.find('?');
    // Without a '?' nameEnd is npos, and substr then takes the whole rest.
    std::string_view name = rest.substr(0, nameEnd);
    while (name.ends_with('/')) name.remove_suffix(1);

    PageMessage message{
        std::string(address), std::string(address.substr(0, schemeEnd)), UnescapeUri(name), {}};
    if (nameEnd == std::string_view::npos) return message;
    for (const std::string& piece : Split(rest.substr(nameEnd + 1), '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        if (parts.size() < 2) continue;
        // A repeated argument is joined with commas: id=1&id=2 gives "1,2".
        const auto [argument, first] = message.arguments.try_emplace(UnescapeUri(parts[0]));
        if (!first) argument->second += ',';
        argument->second += UnescapeUri(parts[1]);
    }
    return message;
}

std::optional<std::string> PageMessage::Optional(std::string_view argument) const {
    const auto found = arguments.find(argument);
    if (found == arguments.end()) return std::nullopt;
    return found->second;
}

const std::string& PageMessage::Required(std::string_view argument) const {
    const auto found = arguments.find(argument);
    if (found == arguments.end()) {
        throw std::invalid_argument(
            fmt::format("The message \"{}\" lacks the argument \"{}\"", name, argument));
    }
    return found->second;
}

int PageMessage::RequiredInteger(std::string_view argument) const {
    const std::string& text = Required(argument);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" yields 12 without an error;
    // only the comparison with end rejects it.
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument(
            fmt::format("The argument \"{}\" of the message \"{}\" is not a 32-bit integer", argument, name));
    }
    return value;
}

}  // namespace Vantle::UI
