#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace Vantle::inline Platform {
struct Ports;
}

namespace Vantle::inline Engine {

class Collider;
class Scene;
class SceneObject;

// One piece of state or behaviour on a scene object. A manager declares
// `static inline Handle<Manager> instance;` and sets it when it wakes.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not yet usable in a constructor.
    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Ports& ports() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool activeAndEnabled() const { return running_; }

    // Runs it at once up to its first wait. It ends when this component is destroyed or its object is
    // switched off, and does not begin on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    // A routine that waits so much app time and then does one thing.
    RoutineHandle CallAfter(double seconds, std::function<void()> action);
    void StopAllRoutines();

    // Takes this component off its object at the end of the frame.
    void DestroyComponent();

protected:
    // The objects that become active together all wake, then all are enabled, and start in the next
    // start phase, each time in scene order.
    virtual void WhenWoken() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    // Only for a component that has woken. Its handles are still valid here.
    virtual void WhenDestroyed() {}
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocusChanged(bool /*focused*/) {}
    virtual void WhenQuitting() {}
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerLeft(Collider& /*other*/) {}

    // Stores a value that the view shows, and tells the view if it differs.
    template <class T, class U>
    void SetShown(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        MarkChanged();
    }
    void MarkChanged();

private:
    friend class Physics;
    friend class Scene;
    friend class SceneObject;

    // Private so that an override cannot call them: they take a component out of the frame loop.
    virtual void EachFrame() { updates_ = false; }
    // After the routines and before drawing.
    virtual void LateEachFrame() { updatesLate_ = false; }

    void WakeOnce();
    void FollowObject();
    void TearDown();
    void RunHook(void (Component::*hook)());

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool tornDown_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
};

}  // namespace Vantle::inline Engine
