/*
 * Reduces the device's locale to its first subtag and finds the codes for the server and for the
 * string tables. Regular languages pass through unchanged, irregular ones come from a table, and
 * unknown ones become English.
 */
#include "app/language_util.h"

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace Vantle::Util {
namespace {

constexpr auto FALLBACK = "en";

// Languages whose tag, service code and interface code are all the same.
constexpr std::string_view PLAIN[] = {"af", "ar", "eu", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",
                                      "fi", "fr", "de", "el", "hu", "is", "it", "ja", "ko", "lv", "lt", "no",
                                      "pl", "pt", "ro", "ru", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

struct Codes {
    std::string tag, service, interface;
};
// Old and new tags for the same language both appear, so "iw" and "he" give the same pair of
// codes.
const Codes IRREGULAR[] = {
    {"be", "be", "by"}, {"he", "he", "iw"}, {"iw", "he", "iw"}, {"id", "id", "in"},
    {"in", "id", "in"}, {"nb", "no", "no"}, {"nn", "no", "no"}, {"sh", "sr", "sh"},
    {"sr", "sr", "sh"}, {"hr", "sr", "sh"}, {"bs", "sr", "sh"},
};

// "pt_BR" becomes "pt" for both uses, "hr-HR" gives "sr" and "sh", and an unlisted "gd" gives "en"
// twice.
Codes CodesOf(const DeviceInfo& device) {
    const auto subtags = Split(ReplaceAll(AsciiLowerCase(device.locale), "_", "-"), '-');
    const std::string& tag = subtags.front();
    // A script or a region makes it simplified or traditional Chinese, which have no string table.
    if (tag == "zh" && subtags.size() > 1) return {tag, tag, FALLBACK};
    if (std::ranges::count(PLAIN, tag) > 0) return {tag, tag, tag};
    const auto irregular = std::ranges::find(IRREGULAR, tag, &Codes::tag);
    return irregular != std::end(IRREGULAR) ? *irregular : Codes{tag, FALLBACK, FALLBACK};
}

}  // namespace

std::string LanguageUtil::systemLanguageCode(const DeviceInfo& device) {
    return CodesOf(device).service;
}

std::string LanguageUtil::interfaceLanguageCode(const DeviceInfo& device) {
    return CodesOf(device).interface;
}

}  // namespace Vantle::Util
