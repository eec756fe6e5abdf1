/*
 * Adds the connection manager to the scene and fills its fields from the "network" settings, with
 * the logging switches last.
 */
#include "net/network_connection_manager.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {

void BuildNetwork(Scene& scene, SceneConfig& config) {
    // BuildShell looks this component up later and reads its client to choose the title, so the
    // client has to be settled here.
    auto& network = AddChild<Networking::NetworkConnectionManager>(scene.root(), "Network");
    // A name is stored as its position in the list, so "tarrowmere" gives 1. Changing the order
    // here without changing the enumeration would select the wrong client. A name outside the list
    // throws ConfigError.
    config.Apply("network.client", network.client, {"vantle", "tarrowmere"});
    config.Apply("network.environment", network.environment,
                 {"production", "staging", "development", "hackathon"});
    config.Apply("network.vantleDomain", network.vantleDomain);
    config.Apply("network.tarrowmereDomain", network.tarrowmereDomain);
    config.Apply("network.developmentLocation", network.developmentLocation,
                 {"office", "home", "hotspot", "tunnel"});
    config.Apply("network.officeServer", network.officeServer);
    config.Apply("network.homeServer", network.homeServer);
    config.Apply("network.hotspotServer", network.hotspotServer);
    config.Apply("network.tunnelServer", network.tunnelServer);
    config.Apply("network.ddpConnectionTimeout", network.ddpConnectionTimeout);
    config.Apply("network.autoReconnect", network.autoReconnect);
    config.Apply("network.sendPings", network.sendPings);
    config.Apply("network.useExtendedSSL", network.useExtendedSSL);

    network._debug = network.ddpLogging = network.httpLogging = config.verbose();
    // Several lines every three seconds would bury the rest of a verbose log.
    config.Apply("network.pingLogging", network.pingLogging);
}

}  // namespace Vantle::Sections
