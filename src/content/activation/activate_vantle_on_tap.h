/*
 * Opens placed items on tap, checking the input once a frame, and tells listeners which item was
 * tapped.
 */
#pragma once

#include "content/activation/activate_vantle.h"

namespace Vantle {

class ActivateVantleOnTap : public ActivateVantle {
public:
    static inline Handle<ActivateVantleOnTap> instance;

    Event<PlaceableObject&> OnVantleTapped;

private:
    void WhenWoken() override { instance = this; }
    void EachFrame() override;
};

}  // namespace Vantle
