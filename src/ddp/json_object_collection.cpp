/*
 * Stores each document as plain JSON under its id and tells listeners what happens to it. Adding
 * an id that is already stored goes through Change, which merges the new fields and keeps the old
 * ones they do not name.
 */
#include "ddp/json_object_collection.h"

#include "ddp/local_db.h"
#include "engine/log.h"

namespace Ostrel::DDP {

JsonObjectCollection::JsonObjectCollection(LocalDB& db, std::string collectionName)
    : db(db), collectionName(std::move(collectionName)) {}

void JsonObjectCollection::Add(const std::string& docId, Json fields) {
    const auto [stored, isNew] = documents.try_emplace(docId);
    if (!isNew) return Change(docId, fields, Json());
    stored->second = fields.is_object() ? std::move(fields) : Json::object();
    OnAdded.Raise(docId, stored->second);
}

void JsonObjectCollection::Change(const std::string& docId, const Json& fields, const Json& cleared) {
    // The server sends a change once, so a failing listener must not keep it from the document.
    Vantle::LogFailures("document change", [&] { OnChanged.Raise(docId, fields, cleared); });
    // Looked up after the event, since a listener may alter the map.
    const auto stored = documents.find(docId);
    if (stored != documents.end()) ApplyChange(stored->second, fields, cleared);
}

void JsonObjectCollection::Remove(const std::string& docId) {
    Vantle::LogFailures("document removal", [&] { OnRemoved.Raise(docId); });
    const auto stored = documents.find(docId);
    if (stored != documents.end()) documents.erase(stored);
}

}  // namespace Ostrel::DDP
