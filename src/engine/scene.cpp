/*
 * Runs the scene frame by frame in a fixed order. Tick sets the new time, then runs posted work,
 * start hooks, updates, routines, late updates and overlap reports, so that the drawing shows the
 * result of them all. Objects and components doomed along the way stay in place until the end of
 * the frame, so hooks and loops can go on using plain pointers to them. Changes gather in one list
 * that each drawing empties.
 */
#include "engine/scene.h"

#include "engine/main_queue.h"
#include "platform/ports.h"

namespace Vantle::inline Engine {
namespace {

// Goes depth first, a parent before its children. An object that is not active hides everything
// below it.
SceneObject* FindTagged(SceneObject& object, std::string_view tag) {
    if (!object.active()) return nullptr;
    if (object.tag == tag) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (SceneObject* found = FindTagged(object.child(i), tag)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(Ports& ports, const Clocks& clocks)
    : ports_(ports), clocks_(clocks), root_(new SceneObject(*this, nullptr, {})) {
    root_->dormant_ = true;
}

Scene::~Scene() {
    // Hooks run here while the scene is still whole. As the last member, root_ is then destroyed
    // first, while changes_ still exists for the objects' destructors to write to.
    root_->TearDown();
}

void Scene::Begin() {
    root_->dormant_ = false;
    root_->FollowParent();
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return FindTagged(*root_, tag);
}

void Scene::Tick(const Clocks& clocks) {
    // Needs the previous time, so it has to come before clocks_ is overwritten.
    frameSeconds_ = static_cast<float>(clocks.appSeconds - clocks_.appSeconds);
    clocks_ = clocks;
    ++frame_;

    ports_.mainQueue.Drain();
    input_.BeginFrame();
    RunStartHooks();
    RunUpdates(updating_, &Component::EachFrame, &Component::updates_);
    routines_.ResumeDue();
    RunUpdates(updatingLate_, &Component::LateEachFrame, &Component::updatesLate_);
    physics_.ReportOverlaps();
    Draw();
    routines_.ResumeAtEndOfFrame();
    DestroyDoomed();
}

void Scene::RunStartHooks() {
    // What a start hook switches on or clones joins the list and starts in this phase too.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // The exchange comes last in the condition, so a component that is not running is not
        // marked as started.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        updating_.emplace_back(component);
        updatingLate_.emplace_back(component);
        component->RunHook(&Component::WhenStarted);
    }
    unstarted_.clear();
}

void Scene::RunUpdates(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                       bool Component::*wanted) {
    std::erase_if(components, [&](const Handle<Component>& handle) {
        Component* component = handle.get();
        if (component && component->running_) component->RunHook(hook);
        // The flag is read after the hook, so a component that does not want the hook stays for
        // one pass at most.
        return !component || !(component->*wanted);
    });
}

void Scene::Draw() {
    const Changes changes = std::exchange(changes_, {});
    for (const auto& object : changes.changed) {
        // Cleared before the event, so that an object changed during drawing is listed again for
        // the next one.
        if (object) object->changed_ = false;
    }
    LogFailures("drawing", [&] { OnDraw.Raise(changes); });
}

void Scene::DestroyDoomed() {
    // Hooks may doom more, which lands in the emptied lists and gets another round.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->TearDown();
            SceneObject& object = component->object();
            object.MarkChanged();
            std::erase_if(object.components_,
                          [doomed = component.get()](const auto& owned) { return owned.get() == doomed; });
        }
        // All hooks run before anything goes, so that objects destroyed together can still reach each other.
        const auto objects = std::exchange(doomedObjects_, {});
        for (const auto& object : objects) {
            if (object) object->TearDown();
        }
        for (const auto& object : objects) {
            // Dropping the returned pointer deletes the object with its children.
            if (object) object->Detach();
        }
    }
}

void Scene::Notify(const std::function<void(Component&)>& notify) {
    for (Component* component : root_->ComponentsBelow(false)) {
        // Checked right before the call, since an earlier hook may have switched this component
        // off.
        if (component->running_) LogFailures("notification", [&] { notify(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.WhenPaused(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.WhenFocusChanged(focused); });
}

void Scene::NotifyQuit() {
    Notify([](Component& component) { component.WhenQuitting(); });
}

}  // namespace Vantle::inline Engine
