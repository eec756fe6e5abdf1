#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "records/layer.h"

namespace Vantle::Layers {

// What the wheel shares with its cells.
struct LayersWheelContext {
    int SelectedIndex = -1;
    std::optional<std::string> SelectedLayerId;
    std::function<void(int index)> OnCellClick;
    std::function<void(std::shared_ptr<Layer>)> OnFavoriteClick;
};

}  // namespace Vantle::Layers
