#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace Vantle::Util {

// Strings in the order of adding, distinct as long as they come through Add.
struct StringSet {
    StringSet() = default;
    explicit StringSet(std::vector<std::string> items) : items(std::move(items)) {}

    std::size_t Length() const { return items.size(); }
    bool Contains(std::string_view item) const;
    void Add(std::string item);

    Json json() const { return items; }
    // Elements that are not strings are skipped.
    void setJson(const Json& array);
    // "name=a&name=b". The items go in as they are: encode them first.
    std::string AsUrlParameters(std::string_view name) const;

    bool operator==(const StringSet&) const = default;

    std::vector<std::string> items;
};

}  // namespace Vantle::Util
