#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

// Turns the answers to permission requests into events, each with the status text.
class LocationServiceProxy : public Vantle::Component {
public:
    using StatusEvent = Vantle::Event<const std::string&>;

    static inline Vantle::Handle<LocationServiceProxy> instance;

    void OnNativeLocationAuthorizationGranted(const std::string& status);
    void OnNativeLocationAuthorizationDenied(const std::string& status);
    void OnNativeNotificationAuthorizationGranted(const std::string& status);
    void OnNativeNotificationAuthorizationDenied(const std::string& status);
    // How the native side calls the four above. False for any other name.
    bool CallByName(std::string_view method, const std::string& status);

    StatusEvent OnLocationGranted, OnLocationDenied, OnNotificationGranted, OnNotificationDenied;

private:
    void WhenWoken() override { instance = this; }
};
