#pragma once

#include <string>

#include "engine/component.h"
#include "engine/log.h"
#include "platform/http.h"

namespace Vantle::Util {

// Posts log records to the log-collection service. Posts nothing until a host and a token are configured.
class RemoteLogger : public Component {
public:
    static inline Handle<RemoteLogger> instance;

    // These post whatever `enable` says.
    void Log(const std::string& message, const HttpFields& fields = {});
    void Warning(const std::string& message, const HttpFields& fields = {});
    void Error(const std::string& message, const HttpFields& fields = {});
    // An empty stack trace counts as none.
    void Send(LogLevel level, const std::string& message, const std::string& stackTrace,
              const HttpFields& fields = {});

    // Whether every log message of the app other than plain information is posted too.
    bool enable = false;
    std::string logglyToken;
    std::string inputHost;
    std::string tagWord = "qt";

private:
    void WhenWoken() override { instance = this; }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Forward(const LogMessage& message);
};

}  // namespace Vantle::Util
