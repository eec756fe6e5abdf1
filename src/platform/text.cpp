/*
 * Text helpers that keep no state but the collators CompareInLocale holds for each thread.
 * Splitting, replacing and escaping work on the bytes of the text, while white space, sorting and
 * patterns go through ICU, which wants UTF-16, so the text is converted first. Number formatting
 * and parsing ignore the C locale, so a full stop is the decimal separator unless LocalNumberText
 * puts in another.
 */
#include "platform/text.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace Vantle::inline Platform {
namespace {

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsUnreserved(char c) {
    return IsAsciiUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

}  // namespace

std::string NumberText(double value) {
    // Negative zero equals 0 too, so it is swapped for plain zero and prints as "0", not "-0".
    return fmt::format("{:.15G}", value == 0 ? 0.0 : value);
}

std::string NumberText(float value) {
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);
}

std::string LocalNumberText(double value, std::string_view decimalSeparator) {
    return ReplaceAll(NumberText(value), ".", decimalSeparator);
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    // This takes no leading space or plus sign, so " 1" and "+1" give none. "1.5x" stops before
    // the "x" and fails the end test, and "inf" and "nan" do parse, hence the test for a finite
    // value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at 0 for ever, so it skips the loop. The view moves past
    // each match and inserted text is never searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t found = 0; (found = text.find(separator)) != text.npos; text.remove_prefix(found + 1)) {
        pieces.emplace_back(text.substr(0, found));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of characters beyond ASCII fall outside A to Z and stay as they are, so UTF-8
        // remains intact.
        if (IsAsciiUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsBlank(std::string_view text) {
    const icu::UnicodeString units = Unicode(text);
    // Single UTF-16 units are enough here, since all Unicode white space fits in one unit and half
    // a surrogate pair is not white space.
    for (int i = 0; i < units.length(); ++i) {
        if (!u_isUWhiteSpace(units[i])) return false;
    }
    return true;
}

std::size_t Utf16Length(std::string_view text) {
    return Unicode(text).length();
}

std::string Utf8Of(char32_t character) {
    std::string text;
    return icu::UnicodeString(static_cast<UChar32>(character)).toUTF8String(text);
}

int CompareInLocale(std::string_view a, std::string_view b, const std::string& locale) {
    // One cache per thread, so no lock is needed, and a collator is built once per locale and
    // thread.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = collators[locale];
    // If ICU can't make a collator, the entry stays null, the next call tries again, and this
    // comparison falls back to byte order.
    if (!collator) collator.reset(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    return collator ? collator->compare(Unicode(a), Unicode(b), status) : a.compare(b);
}

std::string EscapeUriComponent(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes above 0x7F from being
        // formatted as negative numbers where char is signed.
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string UnescapeUri(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie within the text and both must be read: "%4" at the end and "%4G"
        // are copied unchanged, while "%41" becomes "A".
        const bool escape = text[i] == '%' && i + 2 < text.size() &&
                            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += escape ? static_cast<char>(byte) : text[i];
        if (escape) i += 2;
    }
    return plain;
}

bool IsValidPattern(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::RegexMatcher matcher(Unicode(pattern), 0, status);
    return U_SUCCESS(status);
}

bool PatternMatches(std::string_view pattern, std::string_view text) {
    constexpr int TIME_LIMIT = 200;  // in the matcher's own steps, each a millisecond at most
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to its input without copying it, so the string needs a name and must
    // outlive the matcher.
    const icu::UnicodeString input = Unicode(text);
    icu::RegexMatcher matcher(Unicode(pattern), input, 0, status);
    matcher.setTimeLimit(TIME_LIMIT, status);
    // Running out of time is reported through the status, which is why it is checked again after
    // the search.
    return U_SUCCESS(status) && matcher.find(status) && U_SUCCESS(status);
}

}  // namespace Vantle::inline Platform
