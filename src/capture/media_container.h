#pragma once

#include <optional>
#include <string>

#include "engine/bitmap.h"
#include "upload/upload_job.h"

// The current capture and the entity that it belongs to.
struct MediaContainer {
    bool ready = false;     // processed, or recorded to its end
    bool captured = false;  // made by the app rather than picked from the gallery
    Vantle::Texture texture;
    std::optional<std::string> fileName, path;
    std::optional<std::string> scaledImageFileName, scaledImagePath;
    std::optional<std::string> previewDataUri;
    std::optional<std::string> teaserVideoFileName, teaserVideoPath;
    Vantle::Networking::EntityReferenceType entityType = Vantle::Networking::EntityReferenceType::Spot;
    std::optional<std::string> entityId, contentId;
};
