#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/client_options.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

enum class RequestState {
    Initial,
    Queued,
    Processing,
    Finished,
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Kind { Get, FormPost, MultipartPost };
    struct FilePart {
        std::string name;
        std::string path;  // streamed from disk, after the fields
        std::string mimeType;
    };

    std::string url;  // http and https only, also after a redirect
    Kind kind = Kind::Get;
    HttpFields headers;
    HttpFields fields;
    std::optional<FilePart> file;
    double connectTimeoutSeconds = 20;
    double timeoutSeconds = 60;
    std::size_t maxResponseBytes = std::size_t{32} << 20;  // a longer answer is an error
    std::function<void(std::int64_t sent, std::int64_t length)> onUploadProgress;
};

struct HttpResponse {
    // Whether the server answered at all, with whatever status.
    bool finished() const { return state == RequestState::Finished; }
    bool succeeded() const { return finished() && status >= 200 && status < 300; }

    RequestState state = RequestState::Finished;
    int status = 0;
    std::string statusMessage;
    std::string body;
    std::string failure;  // why it did not finish; never holds the address
};

class Http : public Port {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    // `done` may be empty.
    virtual RequestHandle Send(HttpRequest request, Completion done) = 0;

    ClientOptions options;
};

}  // namespace Vantle::inline Platform
