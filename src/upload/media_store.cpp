/*
 * Uploads a file in three steps: ask the server for a signed request, post the file with it, then
 * register a media object for the result. Each step starts the next from its callback and replaces
 * upload->step, so one handle can cancel whichever is running. Errors in any step end the chain
 * through the result callback. The last signed request is remembered, so that a retry for the same
 * path can skip the first step.
 */
#include "upload/media_store.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "net/network_connection_manager.h"
#include "platform/files.h"
#include "platform/ports.h"

namespace Vantle::Networking {
namespace {

// Strings come out without quotes, null as empty text, and other values as JSON text, so the
// number 5 becomes "5".
std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : JsonText(value);
}

// Turns the server's signed request into a multipart post without the file, which Transfer adds. A
// missing address leaves the url empty, and Transfer checks for that.
HttpRequest PostFor(const Json& signedRequest) {
    HttpRequest request{.url = TextOf(At(signedRequest, "upload")), .kind = HttpRequest::Kind::MultipartPost};
    if (const Json& headers = At(signedRequest, "headers"); headers.is_object()) {
        for (const auto& [name, value] : headers.items()) request.headers.emplace_back(name, TextOf(value));
    }
    for (const Json& field : Elements(At(signedRequest, "postData"))) {
        request.fields.emplace_back(TextOf(At(field, "name")), TextOf(At(field, "value")));
    }
    return request;
}

std::string FailureText(const HttpResponse& response) {
    switch (response.state) {
        // Only failures are passed in, so a finished request here is one with an unsuccessful
        // status.
        case RequestState::Finished:
            return fmt::format("File upload: The server answered with status {}", response.status);
        case RequestState::Error:
            return response.failure;
        case RequestState::Aborted:
            return "File upload: Aborted";
        case RequestState::ConnectionTimedOut:
            return "File upload: Connection timed out";
        case RequestState::TimedOut:
            return "File upload: Upload timed out";
        default:
            return {};
    }
}

}  // namespace

// Kept alive by the callbacks of its current step.
struct MediaStore::Upload {
    void Fail(const UploadError& error) const { OnUpload(error, std::nullopt); }

    MediaStoreResultCallback OnUpload;
    MediaStoreProgressCallback OnProgress;
    std::string path, objectType, mimeType;
    // The request now in flight, replaced as the upload moves from one step to the next.
    RequestHandle step;
};

// A missing file is reported through OnUpload before this method returns, so the caller must be
// ready for the callback before it has the handle.
RequestHandle MediaStore::UploadFile(MediaStoreResultCallback OnUpload, MediaStoreProgressCallback OnProgress,
                                     std::string path, std::string objectType, std::string mimeType,
                                     const std::optional<std::string>& fileName, std::int64_t size,
                                     bool retry) {
    const auto upload = std::make_shared<Upload>(Upload{OnUpload, OnProgress, path, objectType, mimeType});
    if (!ports().files.Exists(path)) {
        upload->Fail({.errorMessage = "File not found " + path, .fatal = true});
    } else if (retry && lastSignedRequestData_ && lastSignedRequestData_->path == path) {
        // Reused only for the same path, since a signature belongs to one file. A retry for
        // another path, or after the signature was dropped, asks for a new one.
        Transfer(upload, lastSignedRequestData_->data);
    } else {
        Json description{{"type", mimeType}, {"size", size}};
        if (fileName) description["name"] = *fileName;
        RequestSignature(upload, std::move(description));
    }
    return HandleOf(upload);
}

// Starts at the second step with a signature the caller already has. It is not remembered here,
// and the file's existence is not checked first.
RequestHandle MediaStore::TransferFile(MediaStoreResultCallback OnUpload,
                                       MediaStoreProgressCallback OnProgress, std::string path,
                                       std::string objectType, std::string mimeType,
                                       const Json& signedRequest) {
    const auto upload = std::make_shared<Upload>(Upload{OnUpload, OnProgress, path, objectType, mimeType});
    Transfer(upload, signedRequest);
    return HandleOf(upload);
}

RequestHandle MediaStore::HandleOf(const std::shared_ptr<Upload>& upload) {
    // The weak pointer keeps a stored handle from holding the upload in memory. Once the upload is
    // gone, cancelling does nothing.
    return RequestHandle([weak = std::weak_ptr(upload)] {
        if (const auto running = weak.lock()) running->step.Cancel();
    });
}

void MediaStore::RequestSignature(const std::shared_ptr<Upload>& upload, Json description) {
    // Cleared before asking, so a failed request leaves no older signature behind for a retry.
    lastSignedRequestData_.reset();
    const auto answered = WhileAlive(*this, [this, upload](const MethodCall& call) {
        if (call.error) {
            return upload->Fail(
                {.errorMessage = call.error->reason, .fatal = call.error->errorCode == "400"});
        }
        // Stored before Transfer runs, because Transfer drops it again if an address is missing.
        lastSignedRequestData_ = SignedRequest{upload->path, call.result};
        Transfer(upload, call.result);
    });
    upload->step = NetworkConnectionManager::instance->CallReliable(
        answered, /*requireLogin=*/true, "slingshot/uploadRequest", {mediaDirective, std::move(description)});
}

void MediaStore::Transfer(const std::shared_ptr<Upload>& upload, const Json& signedRequest) {
    HttpRequest request = PostFor(signedRequest);
    // Checked before sending: without a download address, the file would be stored but its record
    // would have no uri.
    const std::string download = AsString(At(signedRequest, "download")).value_or("");
    if (request.url.empty() || download.empty()) {
        lastSignedRequestData_.reset();
        return upload->Fail({.errorMessage = "File upload: The server gave no address"});
    }
    request.file = HttpRequest::FilePart{"file", upload->path, upload->mimeType};
    // uploadTimeout is in minutes: 2 gives 120 seconds.
    request.timeoutSeconds = 60.0 * uploadTimeout;
    if (upload->OnProgress) request.onUploadProgress = WhileAlive(*this, upload->OnProgress);

    const auto ended = WhileAlive(*this, [this, upload, download](const HttpResponse& response) {
        if (!response.succeeded()) return FailTransfer(*upload, response);
        Detail("TransferFile", "File transfered");
        MediaObject mediaObject;
        mediaObject.uri = download;
        mediaObject.objectType = upload->objectType;
        mediaObject.fileType = upload->mimeType;
        // Taking over upload->step lets the caller's handle cancel the registration as well. The
        // callback holds the upload, which would otherwise end with the transfer's callback.
        upload->step = RegisterMediaObject(
            [upload](const auto& error, const auto& registered) { upload->OnUpload(error, registered); },
            mediaObject);
    });
    upload->step = ports().http.Send(std::move(request), ended);
}

// Decides whether a retry can reuse the signature. A 403 drops it, so the retry asks for a new
// one; a 503 or a timeout keeps it, and the retry goes straight to the transfer.
void MediaStore::FailTransfer(const Upload& upload, const HttpResponse& response) {
    // The storage has turned this signature down, most likely because it expired.
    if (response.finished() && response.status >= 400 && response.status < 500)
        lastSignedRequestData_.reset();
    const std::string message = FailureText(response);
    EngineLog::Info("Vantle -> MediaStore: Upload error " + message);
    // A finished request with a bad status is reported as Error, so the caller does not see a
    // failure marked as finished. Other states pass through unchanged.
    upload.Fail(
        {.state = response.finished() ? RequestState::Error : response.state, .errorMessage = message});
}

RequestHandle MediaStore::RegisterMediaObject(MediaStoreResultCallback OnRegistered,
                                              const MediaObject& mediaObject) {
    // Built before the callback copies mediaObject: json() fills in the creator, so the copy
    // handed to the caller names the same user as the record sent.
    const Json record = mediaObject.json();
    const auto answered = WhileAlive(*this, [this, OnRegistered, mediaObject](const MethodCall& call) {
        if (call.error) {
            EngineLog::Info("Vantle -> MediaStore: Error creating Media Object: " + call.error->reason);
            return OnRegistered(UploadError{.errorMessage = call.error->reason}, std::nullopt);
        }
        const std::string storedId = TextOf(call.result);
        Detail("RegisterMediaObject", "Got media object " + storedId);
        // A different id is only logged; the caller still gets the object with the id made here.
        if (storedId != mediaObject.id) {
            Detail("RegisterMediaObject",
                   "Media object id differs\nin:" + mediaObject.id + " out:" + storedId);
        }
        OnRegistered(std::nullopt, mediaObject);
    });
    return NetworkConnectionManager::instance->CallReliable(answered, /*requireLogin=*/true,
                                                            "mediaStore:addMediaObject", {record});
}

std::optional<std::string> MediaStore::GetFileAsByteArray(const std::string& path) const {
    try {
        // A FileError becomes an empty result, so callers must check for one; other exceptions
        // pass through.
        return ports().files.Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void MediaStore::Detail(std::string_view method, std::string_view text) const {
    if (detailedLogging) EngineLog::Info(fmt::format("Vantle -> MediaStore.{} -> {}", method, text));
}

}  // namespace Vantle::Networking
