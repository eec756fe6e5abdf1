/*
 * Gives short names to the settings, the network manager and the benchmark log, looked up through
 * their singletons on each call. The instances are used without a null test, so those managers
 * have to exist first.
 */
#pragma once

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "net/network_connection_manager.h"

// Shorthands for the source files of UserManager.
namespace Vantle::Users::Access {

inline App::VantleSettings& Settings() {
    return App::SettingsManager::instance->settings;
}
// A reference into the live settings: changes stay in memory until Save is called.
inline App::LoginCredentials& Credentials() {
    return Settings().credentials;
}
inline void Save() {
    App::SettingsManager::instance->Save();
}
inline Networking::NetworkConnectionManager& Network() {
    return *Networking::NetworkConnectionManager::instance;
}
inline void Benchmark(std::string_view caption) {
    App::ApplicationManager::instance->Benchmark(caption);
}

}  // namespace Vantle::Users::Access
