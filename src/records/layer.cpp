/*
 * Converts a layer to and from JSON and answers who may drop spots in it. The name sits under
 * "properties", and admins and permissions are written for a named group only. Reading merges into
 * the present values, and an admin becomes a User with just the fields of that short form. The
 * permission checks work on what was last read, so a group without its permissions and admins
 * allows nobody.
 */
#include "records/layer.h"

#include <algorithm>

#include "platform/text.h"
#include "records/user.h"
#include "util/json_fields.h"

namespace Vantle::Layers {

Json Layer::json() const {
    Json object = LayerLike::json();
    // Without a name only the id and type are written, even for a group.
    if (!name) return object;
    object["properties"] = {{"name", *name}};
    if (!isGroup()) return object;

    Json& adminObjects = object["admins"] = Json::array();
    for (const auto& admin : admins) {
        adminObjects.push_back({{"_id", admin->userId},
                                {"username", admin->username},
                                {"avatar", StringOrNull(admin->profile.avatar)}});
    }
    object["permissions"] = permissions;
    return object;
}

void Layer::setJson(const Json& object) {
    LayerLike::setJson(object);
    // An object without "properties" is the short form, so name, admins and permissions keep their
    // values.
    if (!Has(object, "properties")) return;
    Util::ReadField(At(object, "properties"), "name", name);

    if (const Json& adminObjects = At(object, "admins"); adminObjects.is_array()) {
        // The list is replaced as a whole, but only when an array is given; otherwise the old
        // admins stay.
        admins.clear();
        for (const Json& adminObject : adminObjects) {
            Users::User& admin = *admins.emplace_back(std::make_shared<Users::User>());
            Util::ReadField(adminObject, "_id", admin.userId);
            Util::ReadField(adminObject, "username", admin.username);
            Util::ReadField(adminObject, "avatar", admin.profile.avatar);
        }
    }
    if (const Json& roles = At(object, "permissions"); roles.is_object()) {
        for (const auto& [role, rightNames] : roles.items()) {
            Util::StringSet rights;
            rights.setJson(rightNames);
            // A role in the object replaces that role's rights, and roles it doesn't mention keep
            // theirs.
            permissions[role] = std::move(rights.items);
        }
    }
}

std::string Layer::displayName() const {
    return isPublic() ? _id : name.value_or(_id);
}

// Skips one whole UTF-8 character of a public id, continuation bytes included: "#cafe" gives
// "cafe", "éa" gives "a", and an empty id stays empty.
std::string Layer::canonicalName() const {
    if (!isPublic()) return displayName();
    // The first character may be more than one byte when the id is no hashtag.
    std::size_t start = std::min<std::size_t>(1, _id.size());
    while (start < _id.size() && (_id[start] & 0xC0) == 0x80) ++start;
    return _id.substr(start);
}

int Layer::CompareTo(const Layer& other, const std::string& locale) const {
    return CompareInLocale(canonicalName(), other.canonicalName(), locale);
}

bool Layer::membersCanDropSpots() const {
    const auto member = permissions.find("member");
    // Looking up with find adds no empty role to the map; a missing "member" role counts as no
    // right.
    return member != permissions.end() && std::ranges::count(member->second, "spot.drop") > 0;
}

bool Layer::isAdmin(const std::string& userId) const {
    // An admin entry without an id must not match a user who has none yet.
    return !userId.empty() &&
           std::ranges::any_of(admins, [&](const auto& admin) { return admin->userId == userId; });
}

bool Layer::AllowsSpotDrops(const std::string& userId) const {
    return isPublic() || membersCanDropSpots() || isAdmin(userId);
}

std::shared_ptr<LayerReference> Layer::ToReference(std::optional<std::string> usage) const {
    // Only the id and type go into the reference; name, admins and permissions stay behind.
    return std::make_shared<LayerReference>(*this, std::move(usage));
}

}  // namespace Vantle::Layers
