#pragma once

#include "engine/component.h"

namespace Vantle::Authentication {

// Initialises the Facebook SDK and tells it whenever the app comes to the foreground.
class FacebookIntegrationManager : public Component {
public:
    static inline Handle<FacebookIntegrationManager> instance;

    // Reports an activation instead when the SDK is initialised already.
    void Initialize();
    void Activate();
    void OnAppPause(bool paused);

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void OnFacebookInit();
};

}  // namespace Vantle::Authentication
