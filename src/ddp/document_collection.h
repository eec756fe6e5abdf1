#pragma once

#include <string>

#include "engine/json.h"

namespace Ostrel::DDP {

// The documents of one server collection. Fields are an object and cleared is an array of field names;
// either may be null.
class DocumentCollection {
public:
    using Json = Vantle::Json;

    virtual ~DocumentCollection() = default;

    virtual void Add(const std::string& docId, Json fields) = 0;
    virtual void Change(const std::string& docId, const Json& fields, const Json& cleared) = 0;
    virtual void Remove(const std::string& docId) = 0;
    // The order inside a collection has no meaning.
    virtual void AddBefore(const std::string& docId, Json fields, const std::string& /*before*/) {
        Add(docId, std::move(fields));
    }
    virtual void MoveBefore(const std::string& /*docId*/, const std::string& /*before*/) {}
};

// Sets each field, which makes it the document's last, then removes the cleared ones.
void ApplyChange(Vantle::Json& document, const Vantle::Json& fields, const Vantle::Json& cleared);

}  // namespace Ostrel::DDP
