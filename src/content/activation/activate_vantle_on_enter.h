#pragma once

#include "content/activation/activate_vantle.h"

namespace Vantle {

// Opens an item that the trigger volume of its own object runs into.
class ActivateVantleOnEnter : public ActivateVantle {
public:
    static inline Handle<ActivateVantleOnEnter> instance;

private:
    void WhenWoken() override { instance = this; }
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace Vantle
