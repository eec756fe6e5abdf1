/*
 * Routes the document events of a connection to one collection per name. SetConnection subscribes
 * to the five events, and each handler finds its target through Collection, which has the factory
 * make it on first need. A message for a name nobody has asked for thus creates its collection
 * too, and documents that arrive early are there for a later GetCollection.
 */
#include "ddp/local_db.h"

#include "ddp/ddp_connection.h"

namespace Ostrel::DDP {

LocalDB::LocalDB(Factory createCollection, DdpConnection* connection)
    : CreateCollection(std::move(createCollection)) {
    SetConnection(connection);
}

void LocalDB::SetConnection(DdpConnection* connection) {
    // Without this, setting the same connection again would deliver each message twice.
    if (connection_) {
        connection_->OnAdded.RemoveAll(*this);
        connection_->OnRemoved.RemoveAll(*this);
        connection_->OnChanged.RemoveAll(*this);
        connection_->OnAddedBefore.RemoveAll(*this);
        connection_->OnMovedBefore.RemoveAll(*this);
    }
    connection_ = connection;
    if (!connection) return;
    // A lambda, because binding Add directly would copy the fields instead of moving them out of
    // the message.
    connection->OnAdded.Add(
        *this, [this](Text name, Text docId, Json& fields) { Add(name, docId, std::move(fields)); });
    connection->OnRemoved.Add(*this, &LocalDB::Remove);
    connection->OnChanged.Add(*this, &LocalDB::Change);
    connection->OnAddedBefore.Add(*this, [this](Text name, Text docId, Json& fields, Text before) {
        AddBefore(name, docId, std::move(fields), before);
    });
    connection->OnMovedBefore.Add(*this, &LocalDB::MoveBefore);
}

std::shared_ptr<DocumentCollection> LocalDB::Collection(Text collectionName) {
    auto stored = collections_.find(collectionName);
    if (stored == collections_.end()) {
        stored = collections_.emplace(collectionName, CreateCollection(*this, collectionName)).first;
    }
    return stored->second;
}

void LocalDB::ClearCollections() {
    // A collection someone still holds lives on but gets no more messages; the next message for
    // its name makes a new one.
    collections_.clear();
}

void LocalDB::Add(Text collectionName, Text docId, Json fields) {
    Collection(collectionName)->Add(docId, std::move(fields));
}

void LocalDB::Change(Text collectionName, Text docId, const Json& fields, const Json& cleared) {
    Collection(collectionName)->Change(docId, fields, cleared);
}

void LocalDB::Remove(Text collectionName, Text docId) {
    Collection(collectionName)->Remove(docId);
}

void LocalDB::AddBefore(Text collectionName, Text docId, Json fields, Text before) {
    Collection(collectionName)->AddBefore(docId, std::move(fields), before);
}

void LocalDB::MoveBefore(Text collectionName, Text docId, Text before) {
    Collection(collectionName)->MoveBefore(docId, before);
}

}  // namespace Ostrel::DDP
