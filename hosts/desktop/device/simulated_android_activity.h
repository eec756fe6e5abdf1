#pragma once

#include "platform/android_activity.h"
#include "platform/device.h"

namespace Vantle::Desktop {

// Stands in for the native Android side: it records which methods were called, and does nothing.
class SimulatedAndroidActivity : public AndroidActivity {
public:
    explicit SimulatedAndroidActivity(const Device& device) : device_(device) {}

    void Find() override;
    void Call(const std::string& method, const std::vector<Argument>& arguments) override;
    void CallOnNew(const std::string& className, const std::string& method) override;

    // Without the arguments, one of which is a token.
    std::vector<std::string> calls;

private:
    const Device& device_;
};

}  // namespace Vantle::Desktop
