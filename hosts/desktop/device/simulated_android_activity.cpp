/*
 * Logs and records by name each call meant for the Android activity, once the device has proved to
 * be an Android one; on any other device the call throws before anything is recorded.
 */
#include "device/simulated_android_activity.h"

#include <stdexcept>

#include "engine/log.h"

namespace Vantle::Desktop {

void SimulatedAndroidActivity::Find() {
    if (!device_.info().isAndroid())
        throw std::runtime_error("There is no Android activity on this platform");
}

void SimulatedAndroidActivity::Call(const std::string& method, const std::vector<Argument>&) {
    Find();
    // The new entry itself is what gets logged, so the log and the record show the same text.
    EngineLog::Info("Simulated Android activity: " + calls.emplace_back(method));
}

void SimulatedAndroidActivity::CallOnNew(const std::string& className, const std::string& method) {
    Call(className + "." + method, {});
}

}  // namespace Vantle::Desktop
