#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle::inline Platform {

// As booleans read in log lines.
inline std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}
// The general form: at most 15 significant digits, a full stop, and "4.5E-05" below 0.0001.
std::string NumberText(double value);
// The same with the 7 digits of single precision.
std::string NumberText(float value);
// The same with the device's decimal separator.
std::string LocalNumberText(double value, std::string_view decimalSeparator);
// None unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string AsciiLowerCase(std::string_view text);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::size_t Utf16Length(std::string_view text);
std::string Utf8Of(char32_t character);
// Negative, zero or positive, by the text order of a language tag.
int CompareInLocale(std::string_view a, std::string_view b, const std::string& locale);

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUriComponent(std::string_view text);
// Decodes percent escapes and leaves broken ones as they are. "+" stays.
std::string UnescapeUri(std::string_view text);

bool IsValidPattern(std::string_view pattern);
// Whether the regular expression matches anywhere. One that is invalid or runs too long does not.
bool PatternMatches(std::string_view pattern, std::string_view text);

}  // namespace Vantle::inline Platform
