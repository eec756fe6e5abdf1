#pragma once

#include <string>

#include "engine/json.h"
#include "util/context.h"

namespace Vantle::Ads {

class Ad {
public:
    Json json() const;
    // Applies the keys that are present.
    void setJson(const Json& fields);
    void ClearFields(const Json& cleared);

    std::string id;
    std::string name;
    Util::Context context;  // the page that the ad opens
};

}  // namespace Vantle::Ads
