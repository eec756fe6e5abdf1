#pragma once

#include <string>

#include "platform/http.h"

namespace Vantle::Networking {

struct UploadError {
    // How the HTTP request ended, or Error for a refusal by the server.
    RequestState state = RequestState::Error;
    std::string errorMessage;
    bool fatal = false;  // the job cannot succeed
};

}  // namespace Vantle::Networking
