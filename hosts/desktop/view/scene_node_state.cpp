/*
 * Answers QML's property reads from the bound object and its components. A getter typically hands
 * Read a component and one of that component's own getters; Read converts the value with ForQml,
 * or gives an empty one when the component is missing. Apart from the texture's address, values
 * are fetched anew on each read, so bindings notice a difference only when the node emits changed.
 */
#include "engine/animator.h"
#include "view/qt_conversions.h"
#include "view/scene_node.h"

namespace Vantle::Desktop {

namespace {

QString ForQml(const std::string& text) {
    return QString::fromStdString(text);
}
QPointF ForQml(Vec2 point) {
    return {point.x, point.y};
}
QVector3D ForQml(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
// Numbers and bools pass through as they are, which lets Read call ForQml on whatever a getter
// returns.
template <class T>
requires std::is_arithmetic_v<T> T ForQml(T value) {
    return value;
}

// A property of something that may not exist.
template <class Source, class Value>
auto Read(const Source* source, Value (Source::*property)() const) {
    using Result = decltype(ForQml((source->*property)()));
    // A missing source gives an empty string, a zero or false, depending on the converted type.
    // The decltype above evaluates nothing, so it does not touch a null source.
    return source ? ForQml((source->*property)()) : Result{};
}

}  // namespace

QString SceneNode::name() const {
    return Read(object(), &SceneObject::name);
}
bool SceneNode::active() const {
    return Read(object(), &SceneObject::activeInHierarchy);
}
bool SceneNode::activeSelf() const {
    return Read(object(), &SceneObject::active);
}
QVector3D SceneNode::localPosition() const {
    return Read(object(), &SceneObject::localPosition);
}
QVector3D SceneNode::localAngles() const {
    return ForQml(object_ ? AnglesOf(object_->localRotation()) : Vec3(0));
}

QPointF SceneNode::anchorMin() const {
    return Read(widget<RectWidget>(), &RectWidget::anchorMin);
}
QPointF SceneNode::anchorMax() const {
    return Read(widget<RectWidget>(), &RectWidget::anchorMax);
}
QPointF SceneNode::anchoredPosition() const {
    return Read(widget<RectWidget>(), &RectWidget::anchoredPosition);
}

QSizeF SceneNode::size() const {
    // Read delivers the pair as a QPointF, so it is repacked here as a size.
    const QPointF sides = Read(widget<RectWidget>(), &RectWidget::size);
    return {sides.x(), sides.y()};
}

QString SceneNode::text() const {
    // On an object with both widgets, the input field's text wins over the label's.
    if (const auto* field = widget<InputWidget>()) return ForQml(field->text());
    return Read(widget<TextWidget>(), &TextWidget::text);
}

// The first widget found decides, in the order text, image, toggle. A toggle gives its normal
// colour.
QColor SceneNode::color() const {
    if (const auto* label = widget<TextWidget>()) return ToQColor(label->color());
    if (const auto* image = widget<ImageWidget>()) return ToQColor(image->color());
    if (const auto* toggle = widget<ToggleWidget>()) return ToQColor(toggle->colors().normal);
    // A default QColor would be invalid, so an object with none of these reads as white.
    return Qt::white;
}

QString SceneNode::sprite() const {
    return Read(widget<ImageWidget>(), &ImageWidget::sprite);
}
float SceneNode::fill() const {
    return Read(widget<ImageWidget>(), &ImageWidget::fillAmount);
}

QString SceneNode::textureUrl() const {
    // Object 42 at version 3 gives an address ending in 42/3. When the texture changes the version
    // becomes 4, and the new address makes an Image bound to it load again.
    return texture_ ? QString("image://scene/%1/%2").arg(objectId_).arg(textureVersion_) : QString();
}

bool SceneNode::interactable() const {
    // Only a ButtonWidget is asked, so an object without one reads as false.
    return Read(widget<ButtonWidget>(), &ButtonWidget::interactable);
}
bool SceneNode::isOn() const {
    return Read(widget<ToggleWidget>(), &ToggleWidget::isOn);
}

QString SceneNode::placeholder() const {
    return Read(widget<InputWidget>(), &InputWidget::placeholder);
}
int SceneNode::caret() const {
    return Read(widget<InputWidget>(), &InputWidget::caretPosition);
}

bool SceneNode::password() const {
    const auto* field = widget<InputWidget>();
    // Without an input field this is false, and contentType is not called.
    return field && field->contentType() == InputWidget::ContentType::Password;
}

QString SceneNode::state() const {
    return Read(widget<Animator>(), &Animator::state);
}
float SceneNode::normalizedTime() const {
    return Read(widget<Animator>(), &Animator::normalizedTime);
}

QVariantMap SceneNode::bools() const {
    QVariantMap values;
    if (const auto* animator = widget<Animator>()) {
        for (const auto& [name, value] : animator->bools()) values[ForQml(name)] = value;
    }
    return values;
}

QVariantMap SceneNode::triggers() const {
    QVariantMap orders;
    if (const auto* animator = widget<Animator>()) {
        // QML can compare these numbers: with Open at 7 and Close at 9, Close fired last.
        for (const auto& [name, firing] : animator->triggers())
            orders[ForQml(name)] = qulonglong{firing.order};
    }
    return orders;
}

}  // namespace Vantle::Desktop
