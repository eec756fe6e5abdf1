#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "platform/ports.h"
#include "upload/media_object.h"
#include "upload/upload_error.h"

namespace Vantle::Networking {

enum class EntityReferenceType { Spot };
enum class ContentPart { Main, Preview, TeaserVideo };

std::string_view NameOf(EntityReferenceType type);
std::string_view NameOf(ContentPart part);

// One file on its way to a spot.
class UploadJob {
public:
    // Where the file of such a job has to be.
    static std::string FolderFor(const Ports& ports, std::string_view contentType, ContentPart contentPart);
    // Null, with an error line, for an entry of the queue file that cannot be used.
    static std::shared_ptr<UploadJob> FromJson(const Json& entry);

    // Made when first read.
    const std::string& id() const;
    void setId(std::string id) { id_ = std::move(id); }
    std::string filePath(const Ports& ports) const;
    // In bytes, measured once. 0 for a file that does not exist.
    std::int64_t fileLength(const Ports& ports) const;
    // Null without a file name.
    Json json(const Ports& ports) const;

    std::string contentType;  // "image", "video" or "audio"
    std::string mimeType;
    std::string fileName;  // without a folder
    EntityReferenceType entityType = EntityReferenceType::Spot;
    std::string entityId;
    std::string contentId;
    ContentPart contentPart = ContentPart::Main;
    int attempts = 0;

    // Each may be empty, and none survives a restart.
    std::function<void(const UploadJob&, const MediaObject&)> OnComplete;
    // Of the whole queue.
    std::function<void(std::int64_t uploaded, std::int64_t total, int percentage)> OnProgress;
    // The job has used up its attempts and stops the queue.
    std::function<void(const UploadError&)> OnError;

private:
    mutable std::string id_;
    mutable std::optional<std::int64_t> fileLength_;
};

}  // namespace Vantle::Networking
