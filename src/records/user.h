#pragma once

#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/json.h"
#include "records/layer_reference_set.h"
#include "util/string_set.h"
#include "util/time_util.h"

namespace Vantle::Users {

struct UserProfile {
    Json json() const;
    void setJson(const Json& object);

    std::string firstName;
    std::string lastName;
    std::optional<std::string> avatar;  // the picture's address
};

// The app's copy of a document of the server's "users" collection.
class User {
public:
    const std::string& displayName() const {
        return profile.firstName.empty() ? username : profile.firstName;
    }

    Json json() const;
    // Applies the keys that are present, so a partial change will do.
    void setJson(const Json& object);

    std::string userId;
    std::string username;
    UserProfile profile;
    Layers::LayerReferenceSet layers;
    Util::StringSet roles;
    // When the user last looked at the notifications.
    DateTime notificationsSince = Util::TimeUtil::MIN_TIME;
    std::optional<std::string> language;

    Event<const Layers::LayerReferenceSet&> OnLayersChanged;
};

}  // namespace Vantle::Users
