#pragma once

#include <optional>
#include <string>

#include "engine/json.h"

namespace Vantle::Util {

// What an ad refers to.
struct Context {
    Json json() const;
    void setJson(const Json& object);

    std::optional<std::string> type;
    std::optional<std::string> reference;
    std::optional<std::string> name;
    std::optional<std::string> uri;
    std::optional<std::string> path;  // among the server's pages
};

}  // namespace Vantle::Util
