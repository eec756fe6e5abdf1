/*
 * Writes one line made of class, method and message, or nothing while there is no manager or its
 * detailed logging is off.
 */
#include "content/layers/layers_log.h"

#include <fmt/format.h>

#include "content/layers/layers_manager.h"
#include "engine/log.h"

namespace Vantle::Layers {

void LogLayers(std::string_view className, std::string_view method, std::string_view message) {
    if (!LayersManager::instance || !LayersManager::instance->detailedLogging) return;
    EngineLog::Info(fmt::format("Vantle -> {}.{} {}", className, method, message));
}

}  // namespace Vantle::Layers
