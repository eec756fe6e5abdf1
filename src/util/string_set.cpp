/*
 * Keeps strings in a plain vector, so their order survives and each lookup, including the one in
 * Add, is a linear scan.
 */
#include "util/string_set.h"

#include <algorithm>

namespace Vantle::Util {

bool StringSet::Contains(std::string_view item) const {
    return std::ranges::find(items, item) != items.end();
}

void StringSet::Add(std::string item) {
    if (!Contains(item)) items.push_back(std::move(item));
}

void StringSet::setJson(const Json& array) {
    // Replaces the old content. Duplicates in the array stay, as Contains is not asked here.
    items.clear();
    for (const Json& element : Elements(array)) {
        if (auto item = AsString(element)) items.push_back(std::move(*item));
    }
}

std::string StringSet::AsUrlParameters(std::string_view name) const {
    std::string query;
    for (const std::string& item : items)
        query.append(query.empty() ? "" : "&").append(name).append("=" + item);
    return query;
}

}  // namespace Vantle::Util
