/*
 * Adds the creator to the item's JSON, tells whether the signed-in user made the spot, and reports
 * finished uploads to the server. The creator read by setJson is what json writes and isOwn
 * compares.
 */
#include "content/spots/spot.h"

#include "net/network_connection_manager.h"
#include "users/user_manager.h"
#include "util/json_fields.h"

namespace Vantle {

using namespace Networking;

Json Spot::json() const {
    Json json = PlaceableObject::json();
    if (creator) {
        json["creator"] = {{"_id", creator->userId}, {"username", creator->username}};
        Util::WriteIfSet(json["creator"], "avatar", creator->profile.avatar);
    }
    return json;
}

void Spot::setJson(const Json& json) {
    PlaceableObject::setJson(json);
    const Json& maker = At(json, "creator");
    // An update that does not mention the creator leaves the known one in place.
    if (maker.is_null()) return;
    // A new record, so no field of the former creator survives when the new data omits it.
    creator = std::make_shared<Users::User>();
    Util::ReadField(maker, "_id", creator->userId);
    Util::ReadField(maker, "username", creator->username);
    Util::ReadField(maker, "avatar", creator->profile.avatar);
}

bool Spot::isOwn() const {
    const auto& users = Users::UserManager::instance;
    if (!creator || !users || !users->loggedIn) return false;
    // A creator without a name is not the same as a user who has not chosen one yet.
    const auto same = [](const std::string& a, const std::string& b) { return !a.empty() && a == b; };
    // Either match is enough, so a creator known only by username can still be recognised.
    return same(creator->userId, users->user()->userId) || same(creator->username, users->user()->username);
}

RequestHandle Spot::UpdateContentsAfterUpload(UploadCallback callback, const UploadJob& job,
                                              const MediaObject& mediaObject) {
    Json content = {
        {"type", mediaObject.objectType}, {"uri", mediaObject.uri}, {"reference", mediaObject.refJson()}};
    if (job.contentPart == ContentPart::Preview) content = Json::object({{"preview", content}});
    // Set after the wrapping so that it stays at the top level: a preview becomes {"preview":
    // {type, uri, reference}, "_id": contentId}.
    content["_id"] = job.contentId;
    const Json parameter = {{"spotId", job.entityId}, {"content", content}};
    const auto report = [callback = std::move(callback)](const MethodCall& call) {
        if (!callback) return;
        // The callback gets an empty optional on success and the server's reason on an error.
        callback(call.error ? std::optional(UploadError{.errorMessage = call.error->reason}) : std::nullopt);
    };
    return NetworkConnectionManager::instance->CallReliable(
        report, true, job.contentPart == ContentPart::TeaserVideo ? "spots:addTeaser" : "spots:updateContent",
        {parameter});
}

}  // namespace Vantle
