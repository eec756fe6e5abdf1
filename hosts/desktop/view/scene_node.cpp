/*
 * Binds a SceneNode to a scene object and tells QML when that object changes. Resolve turns base
 * and path into an object, Bind moves the node's entry in the bridge to the new id, and Refresh
 * updates texture and child model and sends the signals. A base that is bound anew emits
 * objectChanged, which makes the nodes resting on it resolve again. Nodes made by QML get their
 * bridge in classBegin, those made for child rows in the constructor.
 */
#include "view/scene_node.h"

#include <map>

#include "engine/animator.h"
#include "view/scene_bridge.h"

namespace Vantle::Desktop {

SceneNode::SceneNode(SceneBridge& bridge, SceneObject& object, QObject* parent)
    : QObject(parent), bridge_(&bridge) {
    Bind(&object);
}

SceneNode::~SceneNode() {
    if (bridge_) bridge_->Unwatch(objectId_, *this);
}

void SceneNode::classBegin() {
    bridge_ = SceneBridge::Of(*this);
}

void SceneNode::componentComplete() {
    complete_ = true;
    Resolve();
}

void SceneNode::setPath(const QString& path) {
    if (std::exchange(path_, path) != path) Resolve();
}

void SceneNode::setBase(SceneNode* base) {
    if (base == base_) return;
    if (base_) base_->disconnect(this);
    base_ = base;
    hadBase_ = true;
    if (base) connect(base, &SceneNode::objectChanged, this, &SceneNode::Resolve);
    Resolve();
    emit baseChanged();
}

// Also before the node is complete, so that first bindings see real values and nothing animates at load.
void SceneNode::Resolve() {
    if (!bridge_) return;
    SceneObject* from = base_ ? base_->object() : nullptr;
    if (path_.isEmpty()) return Bind(from);
    // Once a base has been set, a null one means no object. The path is then not looked up from
    // the root instead.
    if (!hadBase_) from = &bridge_->scene.root();
    SceneObject* found = from ? from->Find(path_.toStdString()) : nullptr;
    // While QML is still assigning properties, the path may arrive before the base, so an early
    // miss proves nothing.
    if (from && !found && complete_) bridge_->ReportMissing(from->path() + "/" + path_.toStdString());
    Bind(found);
}

void SceneNode::Bind(SceneObject* object) {
    if (object == object_.get()) return;
    // This needs the old id, so it comes before objectId_ is replaced.
    bridge_->Unwatch(objectId_, *this);
    object_ = object;
    objectId_ = object ? object->id() : 0;
    // From zero, the Refresh below also announces triggers that the new object has already fired.
    lastTriggerOrder_ = 0;
    if (object) bridge_->Watch(objectId_, *this);
    Refresh();
    emit objectChanged();
}

QAbstractListModel* SceneNode::childModel() {
    if (!children_) {
        children_ = std::make_unique<SceneChildren>(*bridge_);
        // The unique_ptr owns the model, so QML's garbage collector must leave it alone.
        QQmlEngine::setObjectOwnership(children_.get(), QQmlEngine::CppOwnership);
        children_->Follow(object());
    }
    return children_.get();
}

void SceneNode::Refresh() {
    const auto* image = widget<ImageWidget>();
    const Texture texture = image ? image->texture() : nullptr;
    if (std::exchange(texture_, texture) != texture) ++textureVersion_;
    if (children_) children_->Follow(object());
    emit changed();

    AnnounceTriggers();
    const auto* field = widget<InputWidget>();
    // A count that rises from 2 to 5 between refreshes gives one signal, not three.
    if (field && std::exchange(focusRequests_, field->focusRequests()) < field->focusRequests())
        emit focusRequested();
}

void SceneNode::AnnounceTriggers() {
    const auto* animator = widget<Animator>();
    if (!animator) return;
    // Keyed by order, so that signals go out in firing order. If the last was 4 and the animator
    // holds Open at 7 and Close at 5, Close is announced before Open and 7 is remembered.
    std::map<std::uint64_t, std::string> fired;
    for (const auto& [name, firing] : animator->triggers()) {
        if (firing.order > lastTriggerOrder_) fired[firing.order] = name;
    }
    for (const auto& [order, name] : fired) {
        lastTriggerOrder_ = order;
        emit triggered(QString::fromStdString(name));
    }
}

}  // namespace Vantle::Desktop
