#pragma once

#include <optional>
#include <string>

#include "engine/json.h"

namespace Vantle::Networking {

// The server's record of an uploaded file.
class MediaObject {
public:
    MediaObject();

    // Unless it was set, the user who is signed in when it is first read.
    const std::optional<std::string>& creatorId() const;
    void setCreatorId(std::string userId) { creatorId_ = std::move(userId); }

    // The reference that a spot's content carries.
    Json refJson() const;
    Json json() const;

    std::string id;
    std::string uri;         // where to download it
    std::string objectType;  // "image", "video" or "audio"
    std::string fileType;    // the MIME type

private:
    mutable std::optional<std::string> creatorId_;
};

}  // namespace Vantle::Networking
