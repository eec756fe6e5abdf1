/*
 * Copies a text and leaves out the secrets in it. WithoutSecrets walks through the text and asks
 * AnnouncedSecret at each stop whether a marker begins there; the marker is kept and the value
 * behind it is skipped. The search runs on a lower-case copy while the output comes from the
 * original, so both must have the same length.
 */
#include "util/redaction.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace Vantle::Util {
namespace {

// All in lower case. An address inside another address has its punctuation percent-encoded.
constexpr std::string_view SECRET_ROUTES[] = {"auto-login/", "auto-login%2f"};
// Endings suffice because the walk tries every position outside a secret: "access_token=" is found
// at its "token".
constexpr std::string_view SECRET_NAME_ENDINGS[] = {"token", "digest", "password", "secret", "signature"};
constexpr std::string_view ASSIGNMENTS[] = {"=",         "%3d",     "\":\"",    "\": \"",
                                            "\\\":\\\"", "%22:%22", "%22%3a%22"};
constexpr std::string_view END_OF_ADDRESS_VALUE = "&#\" \t\r\n";

template <std::size_t N>
std::optional<std::string_view> PrefixAmong(std::string_view text, const std::string_view (&candidates)[N]) {
    const auto match =
        std::ranges::find_if(candidates, [&](auto prefix) { return text.starts_with(prefix); });
    return match == std::end(candidates) ? std::nullopt : std::optional(*match);
}

// Counts up to the first quote that is not escaped: a\"b" gives 4. A backslash at the very end
// counts two and so passes the end.
std::size_t LengthOfJsonString(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] != '"') length += text[length] == '\\' ? 2 : 1;
    return length;
}

struct Secret {
    std::size_t offset, length;
};

// The secret that the very beginning of the text announces. Its length may reach past the text's end.
std::optional<Secret> AnnouncedSecret(std::string_view text) {
    if (const auto route = PrefixAmong(text, SECRET_ROUTES)) {
        const auto rest = text.substr(route->size());
        const auto token = rest.substr(0, rest.find_first_of(END_OF_ADDRESS_VALUE));
        // Here a question mark ends the secret too: "auto-login/abc?x=1" gives offset 11 and
        // length 3, and the query stays.
        return Secret{route->size(), token.find('?') == token.npos ? token.size() : token.find('?')};
    }
    const auto name = PrefixAmong(text, SECRET_NAME_ENDINGS);
    const auto assignment = name ? PrefixAmong(text.substr(name->size()), ASSIGNMENTS) : std::nullopt;
    if (!assignment) return std::nullopt;
    const std::size_t offset = name->size() + assignment->size();
    const auto rest = text.substr(offset);
    if (assignment->starts_with('"')) return Secret{offset, LengthOfJsonString(rest)};
    // Without an end character the search gives npos, which min cuts down to the rest of the text.
    return Secret{offset, std::min(rest.size(), rest.find_first_of(END_OF_ADDRESS_VALUE))};
}

}  // namespace

std::string WithoutSecrets(std::string_view text) {
    const std::string lowerCase = AsciiLowerCase(text);
    std::string kept;
    for (std::size_t position = 0; position < text.size();) {
        // Where nothing is announced, {1, 0} copies one character and moves on by one.
        // "token=abc&x=1" gives {6, 3} at the start and ends as "token=&x=1".
        const Secret secret =
            AnnouncedSecret(std::string_view(lowerCase).substr(position)).value_or(Secret{1, 0});
        kept += text.substr(position, secret.offset);
        position += secret.offset + secret.length;
    }
    return kept;
}

}  // namespace Vantle::Util
