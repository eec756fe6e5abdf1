/*
 * Turns an upload job into an entry of the stored queue and back, and works out where its file
 * lies and how large it is. FromJson refuses entries it cannot use, and json writes the same keys,
 * so the two have to change together. The folder is not stored: filePath derives it anew from
 * content type and part. The id and the length are filled in when first asked for and then kept.
 */
#include "upload/upload_job.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Vantle::Networking {
namespace {

// The position of a name is the value of its enumerator: "Preview" at 1 is ContentPart::Preview.
// Both tables must therefore follow the order of their enums. The queue file holds these names
// too, so renaming one makes entries stored under the old name unusable.
constexpr std::array<std::string_view, 1> ENTITY_TYPE_NAMES{"Spot"};
constexpr std::array<std::string_view, 3> CONTENT_PART_NAMES{"Main", "Preview", "TeaserVideo"};
// A stored length beyond this is damage, and would overflow the queue's totals.
constexpr std::int64_t MAX_FILE_LENGTH = std::int64_t{1} << 40;

// An absent value leaves the field alone. False for one that names nothing.
template <class Enum, class Names>
bool ReadEnum(const Json& value, const Names& names, Enum& field) {
    if (value.is_null()) return true;
    const auto name = std::ranges::find(names, AsString(value).value_or(""));
    if (name == names.end()) return false;
    field = static_cast<Enum>(name - names.begin());
    return true;
}

bool IsBareFileName(std::string_view name) {
    // The length of 4 is given because the view would otherwise end before the zero byte. A name
    // like "../a.mp4" fails on its slash, while ".." has none and needs the separate test below.
    constexpr std::string_view FORBIDDEN("/\\:\0", 4);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

std::nullptr_t Reject(std::string_view why, const Json& entry) {
    EngineLog::Error(
        fmt::format("Vantle -> UploadJob: Skipped a stored job with {}: {}", why, JsonText(entry)));
    return nullptr;
}

}  // namespace

std::string_view NameOf(EntityReferenceType type) {
    return ENTITY_TYPE_NAMES.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(ContentPart part) {
    return CONTENT_PART_NAMES.at(static_cast<std::size_t>(part));
}

std::string UploadJob::FolderFor(const Ports& ports, std::string_view contentType, ContentPart contentPart) {
    // A teaser video counts as recorded whatever its content type. Outside the editor the
    // distinction has no effect.
    const bool recorded = contentType != "image" || contentPart == ContentPart::TeaserVideo;
    return recorded && ports.device.info().isEditor() ? ports.files.workingFolder()
                                                      : ports.files.persistentDataFolder();
}

std::shared_ptr<UploadJob> UploadJob::FromJson(const Json& entry) {
    const auto text = [&](std::string_view key) { return AsString(At(entry, key)).value_or(""); };
    const auto job = std::make_shared<UploadJob>();
    job->id_ = text("id");
    job->contentType = text("contentType");
    job->mimeType = text("mimeType");
    job->fileName = text("fileName");
    job->entityId = text("entityId");
    job->contentId = text("contentId");
    const auto length = AsInteger(At(entry, "fileLength"));
    // A length out of range is dropped without refusing the job; fileLength then measures the
    // file.
    if (length && *length >= 0 && *length <= MAX_FILE_LENGTH) job->fileLength_ = length;

    // Whatever the name leads to is uploaded and then deleted.
    if (!IsBareFileName(job->fileName)) return Reject("a bad file name", entry);
    if (!ReadEnum(At(entry, "entityType"), ENTITY_TYPE_NAMES, job->entityType)) {
        return Reject("an unknown entity type", entry);
    }
    if (!ReadEnum(At(entry, "contentPart"), CONTENT_PART_NAMES, job->contentPart)) {
        return Reject("an unknown content part", entry);
    }
    return job;
}

const std::string& UploadJob::id() const {
    if (id_.empty()) id_ = NewGuid();
    return id_;
}

std::string UploadJob::filePath(const Ports& ports) const {
    return FolderFor(ports, contentType, contentPart) + "/" + fileName;
}

std::int64_t UploadJob::fileLength(const Ports& ports) const {
    // The 0 for a missing file is kept as well, so a file that appears later still counts as 0.
    // The fields that make up the path must be set before the first call.
    if (fileLength_) return *fileLength_;
    const auto length = fileName.empty() ? std::nullopt : ports.files.Length(filePath(ports));
    if (!length) EngineLog::Info("Vantle -> UploadJob: File does not exist " + filePath(ports));
    return fileLength_.emplace(length.value_or(0));
}

// The attempts are not written, so a job loaded after a restart counts from 0 again.
Json UploadJob::json(const Ports& ports) const {
    if (fileName.empty()) return nullptr;
    return {
        {"id", id()},           {"contentType", contentType},      {"mimeType", mimeType},
        {"fileName", fileName}, {"fileLength", fileLength(ports)}, {"entityType", NameOf(entityType)},
        {"entityId", entityId}, {"contentId", contentId},          {"contentPart", NameOf(contentPart)},
    };
}

}  // namespace Vantle::Networking
