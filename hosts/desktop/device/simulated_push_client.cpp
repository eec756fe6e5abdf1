/*
 * Plays a push registration in development only, and shows the badge count in the window's title.
 */
#include "device/simulated_push_client.h"

#include "host.h"
#include "platform/crypto.h"

namespace Vantle::Desktop {

bool SimulatedPushClient::Initialize() {
    initialized_ = host_.options.development;
    if (!initialized_) return false;
    // Goes through the main queue rather than being raised within the call, with the
    // initialization announced before the registration. The id is a hash of the folder's path as
    // written in the options.
    host_.mainQueue.Post([this] {
        OnInitialized.Raise();
        // A data folder plays one installation, whose id stays the same.
        OnRegistered.Raise(host_.options.platform == RuntimePlatform::Android ? "FCM" : "APNS",
                           "simulated-" + Sha256Hex(host_.options.dataDir));
    });
    return true;
}

void SimulatedPushClient::SetBadge(int count) {
    // A count of 3 gives "Vantle (3)"; zero or less takes the number away.
    host_.window.setTitle(count > 0 ? QString("Vantle (%1)").arg(count) : QString("Vantle"));
}

}  // namespace Vantle::Desktop
