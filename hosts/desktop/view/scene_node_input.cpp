/*
 * Carries what the user does in QML back to the widgets of the scene. Presses, clicks and drags go
 * through Post, which puts an action on the main queue, while edits, caret moves and measurements
 * reach the widget at once. A call for a widget that the object lacks does nothing.
 */
#include "view/app_window.h"
#include "view/scene_bridge.h"
#include "view/scene_node.h"

namespace Vantle::Desktop {

template <class Widget, class Action>
void SceneNode::Post(Action action) {
    const Handle<Widget> target = widget<Widget>();
    if (!target) return;
    bridge_->mainQueue.Post([target, action] {
        // Checked again when the action runs, since the widget may have been destroyed or disabled
        // after it was queued.
        if (target && target->activeAndEnabled()) std::invoke(action, *target);
    });
}

void SceneNode::press() {
    Post<ButtonWidget>(&ButtonWidget::Press);
}

void SceneNode::release() {
    Post<ButtonWidget>(&ButtonWidget::Release);
}

void SceneNode::click() {
    Post<ButtonWidget>(&ButtonWidget::Click);
    Post<InputWidget>([](InputWidget& field) { field.OnPointerClick.Raise(); });
}

void SceneNode::clickLink(const QString& id) {
    Post<TextWidget>([id = id.toStdString()](TextWidget& label) { label.OnLinkClicked.Raise(id); });
}

void SceneNode::beginDrag() {
    Post<DragWidget>([](DragWidget& area) { area.OnDragBegan.Raise(); });
}

void SceneNode::drag(float right, float down) {
    // QML counts y downward and the scene upward: 10 right and 4 down arrives as (10, -4).
    Post<DragWidget>([=](DragWidget& area) { area.OnDragged.Raise({right, -down}); });
}

void SceneNode::endDrag() {
    Post<DragWidget>([](DragWidget& area) { area.OnDragEnded.Raise(); });
}

void SceneNode::edit(const QString& text, int caret) {
    if (auto* field = widget<InputWidget>())
        LogFailures("input", [&] { field->Edit(text.toStdString(), caret); });
}

void SceneNode::moveCaret(int caret) {
    if (auto* field = widget<InputWidget>()) field->setCaretPosition(caret);
}

void SceneNode::reportArea(QQuickItem* item) {
    auto* rectangle = widget<RectWidget>();
    const auto* window = item ? qobject_cast<AppWindow*>(item->window()) : nullptr;
    if (!rectangle || !window) return;
    const QRectF bounds = item->mapRectToScene(item->boundingRect());
    // With y up, the item's bottom left is the low corner. A low of (100, 50) and a high of (300,
    // 90) are stored as the corner (100, 50) with a width of 200 and a height of 40.
    const Vec2 low = window->ToScreenPixels(bounds.bottomLeft()),
               high = window->ToScreenPixels(bounds.topRight());
    rectangle->screenArea = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SceneNode::reportPreferredWidth(float width) {
    if (auto* label = widget<TextWidget>()) label->preferredWidth = width;
}

}  // namespace Vantle::Desktop
