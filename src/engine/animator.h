#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace Vantle::inline Engine {

// The state of an animation; the view does the moving. A trigger leads to the state of its own name.
class Animator : public Component {
public:
    struct Firing {
        int count = 0;
        std::uint64_t order = 0;  // higher is more recent
    };

    explicit Animator(std::string initialState = {}) : state_(std::move(initialState)) {}

    void SetTrigger(const std::string& name);
    int TimesTriggered(std::string_view name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    // Jumps to a state, at a point from 0 to 1 of its clip.
    void Play(std::string state, float normalizedTime = 0);

    const std::string& state() const { return state_; }
    float normalizedTime() const { return normalizedTime_; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { SetShown(speed_, speed); }
    const std::map<std::string, Firing, std::less<>>& triggers() const { return triggers_; }
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

private:
    std::string state_;
    float normalizedTime_ = 0;
    float speed_ = 1;
    std::uint64_t firings_ = 0;
    std::map<std::string, Firing, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace Vantle::inline Engine
