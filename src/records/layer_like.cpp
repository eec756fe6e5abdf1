/*
 * Reads and writes the id and type that derived classes build on, and looks up favourites among
 * the user's references. Without a manager or user, nothing is a favourite.
 */
#include "records/layer_like.h"

#include "records/user.h"
#include "users/user_manager.h"
#include "util/json_fields.h"

namespace Vantle::Layers {

bool LayerLike::isFavorite() const {
    const auto users = Users::UserManager::instance;
    if (!users || !users->user()) return false;
    const auto reference = users->user()->layers.Find(_id);
    // The reference's override goes by its usage, so this does not call itself.
    return reference && reference->isFavorite();
}

Json LayerLike::json() const {
    return {{"_id", _id}, {"type", type}};
}

void LayerLike::setJson(const Json& object) {
    Util::ReadField(object, "_id", _id);
    Util::ReadField(object, "type", type);
}

}  // namespace Vantle::Layers
