/*
 * Keeps the spots in a list for their order, beside a map of list iterators for lookup by id.
 */
#include "content/spots/spots_collection.h"

namespace Vantle {

bool SpotsCollection::Add(Spot& spot) {
    // The list node comes first because the map's key is a view into that node's id; if the id is
    // taken, the new node goes again.
    const auto entry = entries_.emplace(entries_.end(), spot.id, spot);
    const bool added = byId_.emplace(entry->first, entry).second;
    if (!added) entries_.erase(entry);
    return added;
}

void SpotsCollection::Remove(std::string_view id) {
    // The map entry is taken out before the node that holds its key's text is erased.
    if (const auto known = byId_.extract(id)) entries_.erase(known.mapped());
}

Spot* SpotsCollection::Find(std::string_view id) const {
    const auto known = byId_.find(id);
    return known == byId_.end() ? nullptr : known->second->second.get();
}

}  // namespace Vantle
