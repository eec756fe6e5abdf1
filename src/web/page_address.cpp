#include "web/page_address.h"

#include <fmt/format.h>

#include "platform/text.h"

namespace Vantle::UI {
namespace {

// A browser drops tabs and line breaks anywhere in an address, and reads a backslash as a slash.
std::string AsBrowsersRead(std::string_view address) {
    std::string text;
    for (const char c : address) {
        if (c != '\t' && c != '\n' && c != '\r') text += c == '\\' ? '/' : c;
    }
    return text;
}

}  // namespace

std::string OriginOf(std::string_view address) {
    const std::string text = AsciiLowerCase(AsBrowsersRead(address));
    const bool secure = text.starts_with("https://");
    if (!secure && !text.starts_with("http://")) return {};
    const std::string scheme = secure ? "https://" : "http://";

    std::string host = text.substr(scheme.size(), text.find_first_of("/?#", scheme.size()) - scheme.size());
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    const std::string_view defaultPort = secure ? ":443" : ":80";
    if (host.ends_with(defaultPort)) host.resize(host.size() - defaultPort.size());
    return host.empty() ? host : scheme + host;
}

bool StaysOnOrigin(std::string_view route) {
    const std::string text = AsBrowsersRead(route);
    if (text.starts_with("//")) return false;
    return text.empty() || text.find_first_of("/?#") == 0;
}

std::string ScriptLiteral(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            literal += fmt::format("\\x{:02x}", static_cast<int>(c));
            continue;
        }
        if (c == '\'' || c == '\\') literal += '\\';
        literal += c;
    }
    // Older script engines end a line, and with it the literal, at these two.
    return ReplaceAll(ReplaceAll(literal, "\u2028", "\\u2028"), "\u2029", "\\u2029") + "'";
}

}  // namespace Vantle::UI
