/*
 * Parses a query string into an ordered list of entries and looks values up in it. Repeated names
 * stay separate entries until Get joins them.
 */
#include "util/web_util.h"

#include "platform/text.h"

namespace Vantle::Util {
namespace {

// Only the escaped bytes are Latin-1. What stands in the text as it is is UTF-8 already.
std::string UnescapeLatin1(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string byte = text.front() == '%' ? UnescapeUri(text.substr(0, 3)) : "";
        // A single byte counts as an escape only if three characters were there, so a lone "%" at
        // the end is not taken for one.
        const bool escaped = byte.size() == 1 && text.size() >= 3;
        const unsigned char code = escaped ? byte.front() : text.front();
        if (escaped && code >= 0x80) {
            // Codes from 0x80 need two bytes in UTF-8: %E9 becomes 0xC3 0xA9.
            result += static_cast<char>(0xC0 | code >> 6);
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(code);
        }
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

}  // namespace

// Passing no name asks for the pairs without "=": for "a=1&b&a=2", "a" gives "1,2" and no name
// gives "b".
std::optional<std::string> QueryValues::Get(const std::optional<std::string>& name) const {
    std::vector<std::string> values;
    for (const Entry& entry : entries) {
        if (entry.name == name) values.push_back(entry.value);
    }
    if (values.empty()) return std::nullopt;
    return Join(values, ",");
}

QueryValues WebUtil::ParseQueryString(std::string_view query, Encoding encoding) {
    QueryValues result;
    if (query.empty()) return result;
    if (query.starts_with('?')) query.remove_prefix(1);
    const auto unescape = encoding == Encoding::Utf8 ? UnescapeUri : UnescapeLatin1;
    for (const std::string& pair : Split(query, '&')) {
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its value.
        // Only the first "=" divides: "a=b=c" has the value "b=c".
        const auto equals = pair.find('=');
        if (equals == pair.npos) {
            result.entries.push_back({std::nullopt, unescape(pair)});
        } else {
            result.entries.push_back({unescape(pair.substr(0, equals)), unescape(pair.substr(equals + 1))});
        }
    }
    return result;
}

}  // namespace Vantle::Util
