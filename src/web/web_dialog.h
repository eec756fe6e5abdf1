#pragma once

#include <optional>
#include <string>

#include "content/placeables/placeable_object.h"
#include "engine/component.h"

namespace Vantle::UI {

enum class WebDialogAppearance { fullscreen, small };

// Knows the server's pages for one type of placed item.
class WebDialog : public Component {
public:
    virtual std::string type() const { return "generic"; }
    virtual bool showToolbar() const { return false; }
    // The path of the page, or none when there is no page for that item and use case.
    virtual std::optional<std::string> GetUrl(const PlaceableObject& placeable,
                                              const std::string& usecase) const = 0;

    WebDialogAppearance appearance = WebDialogAppearance::fullscreen;
    bool transparent = false;
};

}  // namespace Vantle::UI
