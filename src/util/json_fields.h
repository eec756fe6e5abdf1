#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

// For records that are filled from partial documents.
namespace Vantle::Util {

// An absent key leaves the field alone. A value of another type gives the empty text, none or false.
inline void ReadField(const Json& object, std::string_view key, std::string& field) {
    if (Has(object, key)) field = AsString(At(object, key)).value_or("");
}

inline void ReadField(const Json& object, std::string_view key, std::optional<std::string>& field) {
    if (Has(object, key)) field = AsString(At(object, key));
}

inline void ReadField(const Json& object, std::string_view key, bool& field) {
    if (Has(object, key)) field = AsBool(At(object, key)).value_or(false);
}

inline void WriteIfSet(Json& object, const std::string& key, const std::optional<std::string>& field) {
    if (field) object[key] = *field;
}

}  // namespace Vantle::Util
