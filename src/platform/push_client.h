#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

struct PushNotification {
    std::string text;
    std::vector<std::pair<std::string, std::string>> userData;
};

class PushClient : public Port {
public:
    // False when the service cannot be used. Otherwise it registers the device and reports how that went.
    virtual bool Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void SetBadge(int count) = 0;

    Event<> OnInitialized;
    Event<const std::string& /*provider*/, const std::string& /*registrationId*/> OnRegistered;
    Event<const std::string& /*error*/> OnRegistrationFailed;
    Event<const std::vector<PushNotification>&> OnReceived;
    Event<const PushNotification&> OnClicked;
};

}  // namespace Vantle::inline Platform
