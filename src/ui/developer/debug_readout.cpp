#include "ui/developer/debug_readout.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/application_manager.h"
#include "content/placeables/placeable_object.h"
#include "engine/scene.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace Vantle::UI {

Routine DebugReadout::Refresh() {
    for (;;) {
        setText(source_(scene()));
        co_await WaitSeconds(0.5);
    }
}

DebugReadout::Source DebugReadout::Display() {
    return [lastFrame = std::uint64_t{0}, lastTime = 0.0](Scene& scene) mutable {
        const auto frames = static_cast<double>(scene.frame() - std::exchange(lastFrame, scene.frame()));
        const double seconds = scene.appSeconds() - std::exchange(lastTime, scene.appSeconds());
        const Screen& screen = scene.ports().screen;
        const App::ApplicationManager& app = *App::ApplicationManager::instance;
        return fmt::format("{:.0f} / {} fps · {}×{} · {}.{}", seconds > 0 ? frames / seconds : 0,
                           screen.targetFrameRate(), screen.resolution().x, screen.resolution().y,
                           app.version(), app.buildNumber());
    };
}

DebugReadout::Source DebugReadout::Placeables() {
    return [](Scene& scene) {
        const auto items = scene.root().FindAllInChildren<PlaceableObject>(true);
        return fmt::format("{} / {}", std::ranges::count_if(items, &PlaceableObject::HasRepresentation),
                           items.size());
    };
}

}  // namespace Vantle::UI
