#pragma once

#include <string>
#include <unordered_map>

#include "ddp/document_collection.h"
#include "engine/event.h"

namespace Ostrel::DDP {

class LocalDB;

// Keeps the documents as they arrive. A document's id is not among its fields.
class JsonObjectCollection : public DocumentCollection {
public:
    JsonObjectCollection(LocalDB& db, std::string collectionName);

    // For an id that is stored already, as after a reconnect, this is a change.
    void Add(const std::string& docId, Json fields) override;
    void Change(const std::string& docId, const Json& fields, const Json& cleared) override;
    void Remove(const std::string& docId) override;

    Vantle::Handle<LocalDB> db;
    std::string collectionName;
    std::unordered_map<std::string, Json> documents;

    // After the document is stored.
    Vantle::Event<const std::string& /*docId*/, const Json& /*fields*/> OnAdded;
    // These two come before the document is touched, and also for an id that is not stored.
    Vantle::Event<const std::string& /*docId*/, const Json& /*fields*/, const Json& /*cleared*/> OnChanged;
    Vantle::Event<const std::string& /*docId*/> OnRemoved;
};

}  // namespace Ostrel::DDP
