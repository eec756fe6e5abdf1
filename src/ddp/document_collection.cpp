/*
 * Merges a server change into a stored document, field by field at the top level only.
 */
#include "ddp/document_collection.h"

namespace Ostrel::DDP {

void ApplyChange(Vantle::Json& document, const Vantle::Json& fields, const Vantle::Json& cleared) {
    if (!document.is_object()) document = Vantle::Json::object();
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.get_ref<const Vantle::Json::object_t&>()) {
            // Assigning alone would leave the field in its old place.
            document.erase(key);
            document[key] = value;
        }
    }
    // Runs last, so a name in both is removed.
    for (const Vantle::Json& name : Vantle::Elements(cleared)) {
        if (const auto key = Vantle::AsString(name)) document.erase(*key);
    }
}

}  // namespace Ostrel::DDP
