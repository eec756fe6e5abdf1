/*
 * Gives each media object a new id and builds its short reference, which the full record extends
 * with address and creator.
 */
#include "upload/media_object.h"

#include "platform/crypto.h"
#include "users/user_manager.h"

namespace Vantle::Networking {

MediaObject::MediaObject() : id(NewGuid()) {}

const std::optional<std::string>& MediaObject::creatorId() const {
    // The first user found is kept, even if another signs in later; without a user manager the
    // next read tries again.
    if (!creatorId_ && Users::UserManager::instance)
        creatorId_ = Users::UserManager::instance->user()->userId;
    return creatorId_;
}

Json MediaObject::refJson() const {
    Json reference;
    if (!id.empty()) reference["_id"] = id;
    reference["objectType"] = objectType;
    reference["fileType"] = fileType;
    return reference;
}

Json MediaObject::json() const {
    Json record = refJson();
    record["uri"] = uri;
    record["creator"]["_id"] = StringOrNull(creatorId());
    return record;
}

}  // namespace Vantle::Networking
