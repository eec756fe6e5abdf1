#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "ddp/document_collection.h"
#include "engine/event.h"

namespace Ostrel::DDP {

// Keeps the documents as records. Each event comes before the collection is touched; a change or a
// removal of an id that is not stored has no record to tell of, and does nothing.
template <class Record>
class TypedCollection : public DocumentCollection {
public:
    using Reader = std::function<Record(const Json&)>;
    using Writer = std::function<Json(const Record&)>;

    TypedCollection(std::string collectionName, Reader read, Writer write)
        : read(std::move(read)), write(std::move(write)), collectionName(std::move(collectionName)) {}

    void Add(const std::string& docId, Json fields) override {
        Record record = read(fields);
        OnAdded.Raise(record);
        documents.insert_or_assign(docId, std::move(record));
    }

    void Change(const std::string& docId, const Json& fields, const Json& cleared) override {
        const auto stored = documents.find(docId);
        if (stored == documents.end()) return;
        const Json before = write(stored->second);
        Json after = before;
        ApplyChange(after, fields, cleared);
        Record record = read(after);
        if (OnChanged.HasListeners()) OnChanged.Raise(read(before), record);
        documents.insert_or_assign(docId, std::move(record));
    }

    void Remove(const std::string& docId) override {
        const auto stored = documents.find(docId);
        if (stored == documents.end()) return;
        OnRemoved.Raise(stored->second);
        documents.erase(docId);
    }

    Reader read;
    Writer write;
    std::string collectionName;
    std::unordered_map<std::string, Record> documents;

    Vantle::Event<const Record&> OnAdded;
    Vantle::Event<const Record& /*before*/, const Record& /*after*/> OnChanged;
    Vantle::Event<const Record&> OnRemoved;
};

}  // namespace Ostrel::DDP
