/*
 * Keeps the object tree: who owns whom, which objects are live, and where they are in the world.
 * An object is live when it is active, not dormant, and its parent is live; FollowParent spreads a
 * change of that downward and only then runs the component hooks. World poses are cached and
 * marked stale through the whole subtree on a move, then worked out again when asked for. Removed
 * children leave holes in the list, which Children closes at the next reading, so internal code
 * should read the list through it. Each change also puts the object on the scene's list for the
 * next drawing.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene.h"

namespace Vantle::inline Engine {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : scene_(scene), id_(++scene.lastObjectId_), parent_(parent), name_(std::move(name)) {
    MarkChanged();
}

SceneObject::~SceneObject() {
    EndLifetime();
    // By the next drawing the object is gone, so only its id can be reported.
    scene_.changes_.destroyedIds.push_back(id_);
}

void SceneObject::setName(std::string name) {
    name_ = std::move(name);
    MarkChanged();
}

std::string SceneObject::path() const {
    // The root's name is left out: Play in Menu, which is directly under the root, gives
    // "Menu/Play".
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    MarkChanged();
    FollowParent();
}

void SceneObject::SetChildrenActive(bool active) {
    // Works on a copy of the list, as the hooks that setActive runs may add or move children.
    for (SceneObject* child : children()) child->setActive(active);
}

void SceneObject::FollowParent() {
    std::vector<Component*> affected;
    UpdateLive(affected);
    // A hook may switch objects again, so both steps look at the state as it is by then.
    for (Component* component : affected) component->WakeOnce();
    for (Component* component : affected) component->FollowObject();
}

void SceneObject::UpdateLive(std::vector<Component*>& affected) {
    const bool live = active_ && !dormant_ && (!parent_ || parent_->live_);
    // If this object's state stays the same, nothing below it can change either, so the walk ends
    // here.
    if (std::exchange(live_, live) == live) return;
    MarkChanged();
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : Children()) child->UpdateLive(affected);
}

void SceneObject::TearDown() {
    // Dormant overrides active_, so FollowParent switches off the whole subtree before any
    // component is torn down.
    dormant_ = true;
    FollowParent();
    for (Component* component : ComponentsBelow(true)) component->TearDown();
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::Children() const {
    if (std::exchange(hasHoles_, false)) {
        std::erase(children_, nullptr);
        // Closing holes shifts the slots: in a, hole, c the index of c goes from 2 to 1. Detach
        // relies on these numbers.
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
    }
    return children_;
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : Children()) children.push_back(child.get());
    return children;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // Closing the holes before growing keeps the list from growing for ever when nobody reads it.
    if (hasHoles_ && children_.size() == children_.capacity()) Children();
    child->parent_ = this;
    // This is the slot with holes counted, so it is right even before they are closed.
    child->indexInParent_ = children_.size();
    MarkChanged();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent, so it must not be called on the root. Ownership passes to the caller, and
    // the moved-out slot stays behind as a null.
    SceneObject& parent = *std::exchange(parent_, nullptr);
    parent.hasHoles_ = true;
    parent.MarkChanged();
    return std::move(parent.children_[indexInParent_]);
}

void SceneObject::setParent(SceneObject& parent, bool keepWorldPose) {
    if (&parent == parent_) return;
    // The walk begins with the new parent itself, so an object cannot become its own parent
    // either.
    for (const SceneObject* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("An object cannot be moved under itself: " + path());
    }
    // A copy, taken before the move makes the cached pose stale. Only position and rotation are
    // restored from it; the world scale follows the new parent.
    const Pose before = World();
    parent.Adopt(Detach());
    MarkMoved();
    if (keepWorldPose) {
        setPosition(before.position);
        setRotation(before.rotation);
    }
    // Comes last, so that hooks find the object in its final place and pose.
    FollowParent();
}

void SceneObject::setSiblingIndex(std::size_t index) {
    SceneObject& parent = *parent_;
    std::unique_ptr<SceneObject> self = Detach();
    // Detach cleared the parent, which here stays the same.
    parent_ = &parent;
    index = std::min(index, parent.childCount());
    parent.children_.insert(parent.children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    // Set even without a hole, because the insertion shifted the slots and Children renumbers them
    // only when this is set.
    parent.hasHoles_ = true;
    parent.Children();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Adopt(std::unique_ptr<SceneObject>(new SceneObject(scene_, this, std::move(name))));
    // Can be copied without FollowParent, as a new object has no components or children to tell.
    child.live_ = live_;
    return child;
}

SceneObject& SceneObject::Instantiate(const Prototype& prototype) {
    SceneObject& clone = CreateChild({});
    clone.live_ = false;
    // Stays dormant while the prototype fills it, even if that calls setActive. FollowParent then
    // brings the finished tree to life in one go.
    clone.dormant_ = true;
    try {
        prototype(clone);
    } catch (...) {
        // Only queues the half-built clone, which stays dormant until the scene removes it.
        clone.Destroy();
        throw;
    }
    clone.dormant_ = false;
    clone.FollowParent();
    return clone;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : Children()) {
        if (child->name_ != path.substr(0, slash)) continue;
        // Siblings may share a name: if the rest of the path is not under this one, the loop tries
        // the next.
        SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Get(std::string_view path) const {
    if (SceneObject* found = Find(path)) return *found;
    throw std::out_of_range("No scene object \"" + std::string(path) + "\" under \"" + this->path() + "\"");
}

void SceneObject::Destroy() {
    // The root has no parent and ignores this. Other objects live on until Scene::DestroyDoomed.
    if (parent_) scene_.doomedObjects_.emplace_back(this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> added) {
    Component& component = *components_.emplace_back(std::move(added));
    // Has to be set before the calls below, whose hooks may ask for the object.
    component.object_ = this;
    MarkChanged();
    component.WakeOnce();
    component.FollowObject();
    return component;
}

std::vector<Component*> SceneObject::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found);
    return found;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : Children()) {
        // Looks at each child's own switch, not at whether it is live, and does not test the
        // object the search starts from.
        if (includeInactive || child->active_) child->CollectComponents(includeInactive, found);
    }
}

void SceneObject::MarkChanged() {
    // The flag keeps an object on the list just once, however often it changes, until Scene::Draw
    // clears it.
    if (!std::exchange(changed_, true)) scene_.changes_.changed.emplace_back(this);
}

void SceneObject::MarkMoved() {
    worldStale_ = true;
    MarkChanged();
    // World checks only an object's own flag, so every descendant has to be marked too.
    for (const auto& child : Children()) child->MarkMoved();
}

const SceneObject::Pose& SceneObject::World() const {
    if (!std::exchange(worldStale_, false)) return world_;
    if (!parent_) return world_ = local_;
    const Pose& above = parent_->World();
    return world_ = {parent_->TransformPoint(local_.position), above.rotation * local_.rotation,
                     above.scale * local_.scale};
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
    const Pose& world = World();
    // Scale, then rotation, then position: without rotation, x = 3 under scale 2 at position 1
    // gives 7.
    return world.position + world.rotation * (world.scale * localPoint);
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(local_.position, position) != position) MarkMoved();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (std::exchange(local_.rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(local_.scale, scale) != scale) MarkMoved();
}

void SceneObject::setPosition(Vec3 position) {
    if (parent_) {
        const Pose& above = parent_->World();
        // Undoes TransformPoint in reverse order: 7 less position 1 is 6, and divided by scale 2
        // that is 3.
        position = glm::inverse(above.rotation) * (position - above.position);
        for (int axis = 0; axis < 3; ++axis) {
            // On an axis scaled to 0 every local value lands on the same spot, so 0 serves and
            // avoids the division.
            position[axis] = above.scale[axis] != 0 ? position[axis] / above.scale[axis] : 0;
        }
    }
    setLocalPosition(position);
}

void SceneObject::setRotation(Quat rotation) {
    // World multiplies the parent's rotation on the left, so its inverse goes on the left as well.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

}  // namespace Vantle::inline Engine
