#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantle::Util {

struct QueryValues {
    struct Entry {
        std::optional<std::string> name;  // none for a pair without "="
        std::string value;
        bool operator==(const Entry&) const = default;
    };

    // All values of that name, joined by ","; none when there is no such name.
    std::optional<std::string> Get(const std::optional<std::string>& name) const;

    std::vector<Entry> entries;
};

struct WebUtil {
    // Of the bytes behind percent escapes. The result is always UTF-8.
    enum class Encoding { Utf8, Latin1 };

    static QueryValues ParseQueryString(std::string_view query, Encoding encoding = Encoding::Utf8);
};

}  // namespace Vantle::Util
