#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/json.h"
#include "upload/media_object.h"
#include "upload/upload_error.h"

namespace Vantle::Networking {

// Exactly one of the two is given.
using MediaStoreResultCallback = std::function<void(const std::optional<UploadError>& error,
                                                    const std::optional<MediaObject>& mediaObject)>;
// Bytes of the running HTTP request.
using MediaStoreProgressCallback = std::function<void(std::int64_t uploaded, std::int64_t length)>;

// Uploads a file in three steps: asks the server for a signed address, posts the file there, and
// registers it. Each operation reports once, unless its handle cancels it, at whichever step.
class MediaStore : public Component {
public:
    static inline Handle<MediaStore> instance;

    // A retry posts to the address last signed for this path, if there is one. A missing file is
    // reported before this returns.
    RequestHandle UploadFile(MediaStoreResultCallback OnUpload, MediaStoreProgressCallback OnProgress,
                             std::string path, std::string objectType, std::string mimeType,
                             const std::optional<std::string>& fileName, std::int64_t size, bool retry);
    RequestHandle TransferFile(MediaStoreResultCallback OnUpload, MediaStoreProgressCallback OnProgress,
                               std::string path, std::string objectType, std::string mimeType,
                               const Json& signedRequest);
    RequestHandle RegisterMediaObject(MediaStoreResultCallback OnRegistered, const MediaObject& mediaObject);
    std::optional<std::string> GetFileAsByteArray(const std::string& path) const;

    std::string mediaDirective = "media";  // the server's name of the upload rule
    int uploadTimeout = 5;                 // minutes
    bool detailedLogging = false;

private:
    struct Upload;
    struct SignedRequest {
        std::string path;
        Json data;
    };

    void WhenWoken() override { instance = this; }
    static RequestHandle HandleOf(const std::shared_ptr<Upload>& upload);
    void RequestSignature(const std::shared_ptr<Upload>& upload, Json description);
    void Transfer(const std::shared_ptr<Upload>& upload, const Json& signedRequest);
    void FailTransfer(const Upload& upload, const HttpResponse& response);
    void Detail(std::string_view method, std::string_view text) const;

    std::optional<SignedRequest> lastSignedRequestData_;
};

}  // namespace Vantle::Networking
