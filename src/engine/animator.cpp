/*
 * Records which state an animation is in, with its trigger counts and flags; names that were never
 * set read as 0 or false.
 */
#include "engine/animator.h"

namespace Vantle::inline Engine {

void Animator::SetTrigger(const std::string& name) {
    Firing& firing = triggers_[name];
    firing = {firing.count + 1, ++firings_};
    Play(name);
    // Play reports nothing if this state is already set at time 0, yet the raised count must still
    // reach the view.
    MarkChanged();
}

int Animator::TimesTriggered(std::string_view name) const {
    const auto found = triggers_.find(name);
    return found != triggers_.end() ? found->second.count : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetShown(bools_[name], value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::Play(std::string state, float normalizedTime) {
    SetShown(state_, std::move(state));
    SetShown(normalizedTime_, normalizedTime);
}

}  // namespace Vantle::inline Engine
