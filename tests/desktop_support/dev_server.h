#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "engine/json.h"

namespace Vantle::Testing {

// The development server, with its test controls, on a free port and an empty data folder.
class DevServer {
public:
    DevServer() { Start(); }
    ~DevServer() { Stop(); }

    // Kills it. It starts again on the same port, with the data it had.
    void Stop();
    void Start();

    // "127.0.0.1:PORT"
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    // See tools/devserver/README.md. Both throw when the server refuses.
    Json Control(const std::string& name, const Json& body = Json::object());
    Json State();

private:
    Json Exchange(const std::string& name, const Json* body);

    QTemporaryDir dataFolder_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace Vantle::Testing
