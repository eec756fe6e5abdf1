/*
 * Answers permission checks from the chosen policy and saved grants, and keeps the open requests
 * in a queue whose front is the one shown. Each queued request pauses the host once and its answer
 * resumes it once, so the two have to stay in pairs.
 */
#include "device/simulated_permissions.h"

#include "host.h"

namespace Vantle::Desktop {
namespace {

using Policy = Options::PermissionPolicy;

constexpr auto GRANTED = "granted";

}  // namespace

SimulatedPermissions::SimulatedPermissions(Host& host, KeyValueStore& preferences)
    : host_(host), preferences_(preferences) {
    host.window.Expose("permissionPrompt", this);
}

bool SimulatedPermissions::Granted(const std::string& permission) const {
    const Policy policy = host_.options.permissions;
    // A saved grant counts only under Ask; under Deny it is ignored.
    return policy == Policy::Grant || (policy == Policy::Ask && preferences_.Get(permission) == GRANTED);
}

void SimulatedPermissions::Request(const std::string& permission) {
    // A permission that is already waiting is left out before the pause, since its single answer
    // would resume the host only once.
    if (Granted(permission) || std::ranges::count(asked_, permission) > 0) return;
    host_.Pause();
    if (host_.options.permissions == Policy::Deny) {
        // Nothing is shown, but the focus still goes and comes back: some requests wait for that.
        host_.Resume();
        return;
    }
    asked_.push_back(permission);
    emit changed();
}

QString SimulatedPermissions::permission() const {
    // Only what follows the last dot is shown: "android.permission.CAMERA" gives "CAMERA".
    return asked_.empty() ? QString() : QString::fromStdString(asked_.front()).section('.', -1);
}

void SimulatedPermissions::answer(bool granted) {
    if (asked_.empty()) return;
    // A refusal stores nothing, so the next request for it prompts again.
    if (granted) preferences_.Set(asked_.front(), GRANTED);
    asked_.pop_front();
    emit changed();
    host_.Resume();
}

}  // namespace Vantle::Desktop
