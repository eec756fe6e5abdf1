#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "content/spots/spot.h"

namespace Vantle {

// Spots by id, in the order in which they were added: `for (const auto& [id, spot] : spots)`.
class SpotsCollection {
public:
    using Entries = std::list<std::pair<const std::string, Handle<Spot>>>;

    SpotsCollection() = default;
    SpotsCollection(const SpotsCollection&) = delete;
    SpotsCollection& operator=(const SpotsCollection&) = delete;

    // False when its id is taken.
    bool Add(Spot& spot);
    void Remove(std::string_view id);
    // Null for an unknown id, and for a spot that has been destroyed.
    Spot* Find(std::string_view id) const;
    bool contains(std::string_view id) const { return byId_.contains(id); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
    std::unordered_map<std::string_view, Entries::iterator> byId_;  // the keys lie in `entries_`
};

}  // namespace Vantle
