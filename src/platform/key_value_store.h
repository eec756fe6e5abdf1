#pragma once

#include <optional>
#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

// The preferences and the protected store. Answers at once.
class KeyValueStore : public Port {
public:
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // False when the value could not be stored for later runs; it still reads back during this one.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

}  // namespace Vantle::inline Platform
