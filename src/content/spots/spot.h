#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "content/placeables/placeable_prototype.h"
#include "records/user.h"
#include "upload/media_object.h"
#include "upload/upload_error.h"
#include "upload/upload_job.h"

namespace Vantle {

// The kind of item that users drop.
class Spot : public PlaceableObject {
public:
    using UploadCallback = std::function<void(const std::optional<Networking::UploadError>&)>;

    std::string type() const override { return "spot"; }
    Json json() const override;
    void setJson(const Json& json) override;
    bool isOwn() const override;

    // Has the server attach an uploaded file to the job's spot.
    static RequestHandle UpdateContentsAfterUpload(UploadCallback callback, const Networking::UploadJob& job,
                                                   const Networking::MediaObject& mediaObject);

    std::shared_ptr<Users::User> creator;
};

using SpotPrototype = PlaceablePrototype<Spot>;

class TreasureHuntStop : public Spot {
public:
    std::string type() const override { return "seq:hunt:treasure:stop"; }
};

// The object around which the tutorial lays out its practice spots.
class TutorialPlaceable : public PlaceableObject {
public:
    std::string type() const override { return "tutorial"; }

    SpotPrototype stepPrototype;
};

}  // namespace Vantle
