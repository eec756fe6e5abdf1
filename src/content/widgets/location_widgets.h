#pragma once

#include "engine/component.h"

namespace Vantle::Locations {

// Its children are a notice, which is on while the device gives no position.
class LocationServiceDisabled : public Component {
private:
    void WhenStarted() override;
};

}  // namespace Vantle::Locations

namespace Vantle::UI {

// Writes one coordinate of each reading into the text of its object.
class LatLonDisplay : public Component {
public:
    enum class latlon { latitude, longitude };

    latlon infoToShow = latlon::latitude;

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
