#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Engine {

// Fills a fresh object with its components and children. Nothing in it wakes before it returns.
using Prototype = std::function<void(SceneObject&)>;

// A node of the scene: a name, a transform, components and children.
class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return scene_; }
    // Never used again within a scene.
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    // The names from below the root down to here, joined by "/".
    std::string path() const;

    bool active() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const { return live_; }
    void SetChildrenActive(bool active);

    SceneObject* parent() const { return parent_; }
    // The object stays where it is in the world unless told otherwise.
    void setParent(SceneObject& parent, bool keepWorldPose = true);
    void setSiblingIndex(std::size_t index);
    std::size_t childCount() const { return Children().size(); }
    SceneObject& child(std::size_t index) const { return *Children().at(index); }
    std::vector<SceneObject*> children() const;
    SceneObject& CreateChild(std::string name);
    // Builds the prototype as a new last child, which wakes now if this object is active.
    SceneObject& Instantiate(const Prototype& prototype);
    // By a path of names from here, switched-off objects included.
    SceneObject* Find(std::string_view path) const;
    // The same for an object that has to exist: throws when it does not.
    SceneObject& Get(std::string_view path) const;

    // Takes effect at the end of the frame.
    void Destroy();

    // On an active object the component wakes at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* component() const {
        for (const auto& candidate : components_) {
            if (auto* match = dynamic_cast<T*>(candidate.get())) return match;
        }
        return nullptr;
    }
    // The searches below all begin with this object itself.
    template <class T>
    T* FindInParents() const {
        T* match = component<T>();
        return match || !parent_ ? match : parent_->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        T* match = component<T>();
        for (auto it = Children().begin(); !match && it != children_.end(); ++it) {
            if (includeInactive || (*it)->active_) match = (*it)->template FindInChildren<T>(includeInactive);
        }
        return match;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* candidate : ComponentsBelow(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(candidate)) matches.push_back(match);
        }
        return matches;
    }

    Vec3 localPosition() const { return local_.position; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return local_.rotation; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return local_.scale; }
    void setLocalScale(Vec3 scale);
    Vec3 position() const { return World().position; }
    void setPosition(Vec3 position);
    Quat rotation() const { return World().rotation; }
    void setRotation(Quat rotation);
    // The product of the scales from the root down, axis by axis.
    Vec3 worldScale() const { return World().scale; }
    Vec3 forward() const { return rotation() * FORWARD; }
    Vec3 TransformPoint(Vec3 localPoint) const;

    // Puts the object on the scene's list of changes for the next drawing.
    void MarkChanged();

    std::string tag;
    std::string layer;  // the physics layer of its colliders

private:
    friend class Physics;
    friend class Scene;
    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    SceneObject(Scene& scene, SceneObject* parent, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    void FollowParent();
    void TearDown();
    void UpdateLive(std::vector<Component*>& affected);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    const Pose& World() const;
    void MarkMoved();

    Scene& scene_;
    const std::uint64_t id_;
    SceneObject* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    // A child that leaves leaves a hole until the list is next read, so that many can leave cheaply.
    mutable std::vector<std::unique_ptr<SceneObject>> children_;
    mutable bool hasHoles_ = false;
    std::size_t indexInParent_ = 0;
    Pose local_;
    mutable Pose world_;
    mutable bool worldStale_ = true;
    bool active_ = true;
    bool live_ = false;
    bool dormant_ = false;  // while it is being built or torn down
    bool changed_ = false;
};

}  // namespace Vantle::inline Engine
