#pragma once

namespace Vantle::inline Platform {

// Of the HTTP and the WebSocket client. Set before the first request.
struct ClientOptions {
    bool ownTls = true;            // where there is a choice, the client's own TLS over the system's
    bool detailedLogging = false;  // names hosts only: paths, queries and contents may hold secrets
};

}  // namespace Vantle::inline Platform
