#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ddp/document_collection.h"
#include "engine/handle.h"

namespace Ostrel::DDP {

class DdpConnection;

// The client's copy of the published documents. It is not emptied when the link drops.
class LocalDB : public Vantle::Tracked {
public:
    using Json = Vantle::Json;
    using Text = const std::string&;
    using Factory = std::function<std::shared_ptr<DocumentCollection>(LocalDB& db, Text collectionName)>;

    explicit LocalDB(Factory createCollection, DdpConnection* connection = nullptr);

    void SetConnection(DdpConnection* connection);

    // Creates it on first use. Null if the factory made another kind than the one asked for.
    template <class Kind = DocumentCollection>
    std::shared_ptr<Kind> GetCollection(Text collectionName) {
        return std::dynamic_pointer_cast<Kind>(Collection(collectionName));
    }
    void ClearCollections();

    void Add(Text collectionName, Text docId, Json fields);
    void Change(Text collectionName, Text docId, const Json& fields, const Json& cleared);
    void Remove(Text collectionName, Text docId);
    void AddBefore(Text collectionName, Text docId, Json fields, Text before);
    void MoveBefore(Text collectionName, Text docId, Text before);

private:
    std::shared_ptr<DocumentCollection> Collection(Text collectionName);

    Factory CreateCollection;
    Vantle::Handle<DdpConnection> connection_;
    std::map<std::string, std::shared_ptr<DocumentCollection>> collections_;
};

}  // namespace Ostrel::DDP
