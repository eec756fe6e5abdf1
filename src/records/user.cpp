/*
 * Converts a user and the nested profile to and from JSON. Reading merges a partial object into
 * the present values, but a "layers" key replaces the whole set of references and raises the
 * change event.
 */
#include "records/user.h"

#include "util/json_fields.h"

namespace Vantle::Users {

using Util::ReadField;
using Util::TimeUtil;

Json UserProfile::json() const {
    Json object = {{"firstName", firstName}, {"lastName", lastName}};
    Util::WriteIfSet(object, "avatar", avatar);
    return object;
}

void UserProfile::setJson(const Json& object) {
    ReadField(object, "firstName", firstName);
    ReadField(object, "lastName", lastName);
    ReadField(object, "avatar", avatar);
}

Json User::json() const {
    Json object = {{"_id", userId}, {"username", username}, {"profile", profile.json()}};
    // Empty roles are left out, so reading this JSON into a user who has roles does not clear
    // them. Layers are written even when empty and do clear.
    if (roles.Length() > 0) object["roles"] = roles.json();
    object["notifications"] = {{"since", TimeUtil::DateTimeToJson(notificationsSince)}};
    object["layers"] = layers.json();
    Util::WriteIfSet(object, "language", language);
    return object;
}

void User::setJson(const Json& object) {
    ReadField(object, "_id", userId);
    ReadField(object, "username", username);
    profile.setJson(At(object, "profile"));
    if (Has(object, "roles")) {
        // Older settings files hold the names under "items".
        const Json& names = At(object, "roles");
        roles.setJson(Has(names, "items") ? At(names, "items") : names);
    }
    if (const Json& notifications = At(object, "notifications"); Has(notifications, "since")) {
        notificationsSince = TimeUtil::JsonToDateTime(At(notifications, "since"));
    }
    if (Has(object, "layers")) {
        layers.setJson(At(object, "layers"));
        // Raised once the new layers are in place, even if they equal the old ones. The language
        // is read afterwards, so it may still be the old one at this point.
        OnLayersChanged.Raise(layers);
    }
    ReadField(object, "language", language);
}

}  // namespace Vantle::Users
