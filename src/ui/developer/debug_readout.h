#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"

namespace Vantle::UI {

// A text of the debug overlay, written anew twice a second while it shows.
class DebugReadout : public TextWidget {
public:
    using Source = std::function<std::string(Scene&)>;

    // The frame rate, the resolution and the app's version.
    static Source Display();
    // How many items are placed, and how many of them have their look.
    static Source Placeables();

    explicit DebugReadout(Source source) : source_(std::move(source)) {}

private:
    void WhenEnabled() override { StartRoutine(Refresh()); }
    Routine Refresh();

    Source source_;
};

}  // namespace Vantle::UI
