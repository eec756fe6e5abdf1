#pragma once

#include <memory>

#include "engine/handle.h"
#include "platform/ports.h"
#include "records/layer_reference_set.h"
#include "records/user.h"

namespace Vantle::Locations::Service {

// Watches the position while the app is not in front. Answers to requests go to LocationServiceProxy.
class BackgroundLocationService {
public:
    virtual ~BackgroundLocationService() = default;

    virtual bool HasLocationAuthorization() const = 0;
    virtual void RequestLocationAuthorization() = 0;
    virtual void RequestNotificationAuthorization() = 0;
    virtual void StartService(const std::shared_ptr<Users::User>& /*user*/) { started = true; }
    virtual void StopService() { started = false; }
    virtual void SetLayers(const Layers::LayerReferenceSet& layers) = 0;

    bool started = false;
};

enum class BackgroundServiceKind { Android, Ios, Stub };

class LocationServiceFactory {
public:
    // The one service, made on the first request. It lasts as long as somebody holds it.
    static std::shared_ptr<BackgroundLocationService> GetService(
        Ports& ports, BackgroundServiceKind kind = BackgroundServiceKind::Android);

private:
    static inline std::weak_ptr<BackgroundLocationService> service;
};

}  // namespace Vantle::Locations::Service
