#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clocks.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/routine_runner.h"
#include "engine/scene_object.h"

namespace Vantle::inline Engine {

// The object tree and its frame loop. Build the tree, call Begin once, then Tick for every frame.
class Scene {
public:
    Scene(Ports& ports, const Clocks& clocks);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Wakes everything that is active. It starts in the first frame.
    void Begin();
    void Tick(const Clocks& clocks);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // The host goes on ticking for as long as a quit is held, within reason.
    void NotifyQuit();
    // Keep the result while work that began on quitting, such as finishing a file, is under way.
    std::shared_ptr<void> HoldQuit() const { return quitHold_; }
    bool quitHeld() const { return quitHold_.use_count() > 1; }

    SceneObject& root() const { return *root_; }
    SceneObject* Find(std::string_view path) const { return root_->Find(path); }
    SceneObject& Get(std::string_view path) const { return root_->Get(path); }
    // The first active object with that tag. Walks the tree: look it up once and keep a handle.
    SceneObject* FindWithTag(std::string_view tag) const;
    SceneObject& Instantiate(const Prototype& prototype) { return root_->Instantiate(prototype); }

    Ports& ports() const { return ports_; }
    Input& input() { return input_; }
    Physics& physics() { return physics_; }

    double appSeconds() const { return clocks_.appSeconds; }
    double realSeconds() const { return clocks_.realSeconds; }
    DateTime now() const { return clocks_.wall; }
    // App time since the previous frame.
    float frameSeconds() const { return frameSeconds_; }
    std::uint64_t frame() const { return frame_; }

    // What happened since the previous drawing, for the view.
    struct Changes {
        // Made, moved (also with a parent), switched on or off, or changed in a widget, renderer or child
        // list.
        std::vector<Handle<SceneObject>> changed;
        std::vector<std::uint64_t> destroyedIds;
    };
    Event<const Changes&> OnDraw;

private:
    friend class Component;
    friend class SceneObject;

    void RunStartHooks();
    static void RunUpdates(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                           bool Component::*wanted);
    void Draw();
    void DestroyDoomed();
    void Notify(const std::function<void(Component&)>& notify);

    Ports& ports_;
    Clocks clocks_;
    float frameSeconds_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t lastObjectId_ = 0;
    Input input_;
    Physics physics_;
    RoutineRunner routines_{clocks_, frame_};
    std::shared_ptr<void> quitHold_ = std::make_shared<char>();
    Changes changes_;
    std::vector<Handle<Component>> unstarted_, updating_, updatingLate_, doomedComponents_;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::unique_ptr<SceneObject> root_;
};

}  // namespace Vantle::inline Engine
