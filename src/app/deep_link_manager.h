#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "util/logging.h"

// Opens the invitation behind an app link, once the app is ready for it.
class DeepLinkManager : public Vantle::Component, public Vantle::Util::ILoggable {
public:
    static inline Vantle::Handle<DeepLinkManager> instance;

    struct Link {
        std::string host;
        std::string query;
    };

    bool debug() const override { return detailedLogging; }
    void OnDeepLinkActivated(const std::string& url);
    void ProcessDeepLink();

    std::optional<Link> deeplinkUrl;  // the link that waits
    bool detailedLogging = false;
    float deepLinkProcessingDelay = 2;  // seconds

private:
    void WhenWoken() override;
    void ProcessWhenReady();
    void OnApplicationStart();
    void OnLoggedIn();
};
