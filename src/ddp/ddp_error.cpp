/*
 * Turns a JSON error into a DdpError whose fields are all text; a missing one becomes empty.
 */
#include "ddp/ddp_error.h"

#include "ddp/protocol.h"

namespace Ostrel::DDP {
namespace {

std::string TextOf(const Vantle::Json& value) {
    if (value.is_null()) return {};
    if (const auto number = Vantle::AsInteger(value)) return std::to_string(*number);
    return value.is_string() ? value.get<std::string>() : Vantle::JsonText(value);
}

}  // namespace

DdpError DdpError::FromJson(const Vantle::Json& error) {
    const auto read = [&](const char* key) { return TextOf(Vantle::At(error, key)); };
    // Filled by position, so this order must match the fields of DdpError.
    return {read(Field::ERROR), read(Field::REASON), read(Field::MESSAGE), read(Field::ERROR_TYPE),
            read(Field::OFFENDING_MESSAGE)};
}

}  // namespace Ostrel::DDP
