#pragma once

#include <string>

namespace Vantle::Networking {

// An error as the dialogs get it.
struct NetworkError {
    std::string errorCode;
    std::string reason;
};

}  // namespace Vantle::Networking
