#pragma once

#include <functional>
#include <string>

#include "engine/bitmap.h"
#include "engine/component.h"
#include "engine/math.h"

// Widgets are plain state. The core sets it, the view shows it and reports back what the user does.
namespace Vantle::inline Engine {

// A rectangle of the interface. Anchors are shares of the parent, from its bottom left.
class RectWidget : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        SetShown(anchorMin_, min);
        SetShown(anchorMax_, max);
    }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position) { SetShown(anchoredPosition_, position); }
    // In degrees, z counter-clockwise. Unlike the object's rotation, turning costs the children nothing.
    Vec3 angles() const { return angles_; }
    void setAngles(Vec3 degrees) { SetShown(angles_, degrees); }
    // Of the bottom left and the top right corner from their anchors, in interface units.
    Vec2 offsetMin() const { return offsetMin_; }
    Vec2 offsetMax() const { return offsetMax_; }
    void SetOffsets(Vec2 min, Vec2 max) {
        SetShown(offsetMin_, min);
        SetShown(offsetMax_, max);
    }
    // For a rectangle whose two anchors are one point.
    Vec2 size() const { return offsetMax_ - offsetMin_; }

    Area screenArea;  // in screen pixels, where the view reports it

private:
    Vec2 anchorMin_{0}, anchorMax_{1}, anchoredPosition_{0}, offsetMin_{0}, offsetMax_{0};
    Vec3 angles_{0};
};

class TextWidget : public Component {
public:
    explicit TextWidget(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { SetShown(text_, std::move(text)); }
    Color color() const { return color_; }
    void setColor(Color color) { SetShown(color_, color); }

    float preferredWidth = 0;  // in interface units, as the view measured it
    Event<const std::string&> OnLinkClicked;

private:
    std::string text_;
    Color color_ = WHITE;
};

class ImageWidget : public Component {
public:
    // The name of a built-in icon or picture.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { SetShown(sprite_, std::move(sprite)); }
    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { SetShown(texture_, std::move(texture)); }
    Color color() const { return color_; }
    void setColor(Color color) { SetShown(color_, color); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { SetShown(fillAmount_, amount); }

private:
    std::string sprite_;
    Texture texture_;
    Color color_ = WHITE;
    float fillAmount_ = 1;
};

class ButtonWidget : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { SetShown(interactable_, interactable); }
    bool usable() const { return interactable_ && activeAndEnabled(); }

    // What the user does. Nothing happens unless the button is usable.
    void Press() { Report(OnPointerDown); }
    void Release() { Report(OnPointerUp); }
    void Click() { Report(OnClick); }

    Event<> OnPointerDown, OnPointerUp, OnClick;

private:
    void Report(const Event<>& event) const {
        if (usable()) event.Raise();
    }

    bool interactable_ = true;
};

// A button that flips a value with every click.
class ToggleWidget : public ButtonWidget {
public:
    struct Colors {
        Color normal = WHITE, highlighted = WHITE;
        bool operator==(const Colors&) const = default;
    };

    explicit ToggleWidget(bool on = false);

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    const Colors& colors() const { return colors_; }
    void setColors(const Colors& colors) { SetShown(colors_, colors); }

    Event<bool> OnValueChanged;

private:
    bool on_;
    Colors colors_;
};

// Something to drag. Distances are interface units since the drag began, y upward.
class DragWidget : public Component {
public:
    Event<> OnDragBegan, OnDragEnded;
    Event<Vec2> OnDragged;
};

// One line of editable text. Positions count 16-bit units.
class InputWidget : public Component {
public:
    enum class ContentType { Standard, Password };
    // Gives the character to insert, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { SetShown(placeholder_, std::move(text)); }
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type) { SetShown(contentType_, type); }
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position) { SetShown(caret_, position); }
    // Asks the view to give it the keyboard.
    void Focus() { SetShown(focusRequests_, focusRequests_ + 1); }
    int focusRequests() const { return focusRequests_; }

    // What the user made of the text, with the caret after what was typed or pasted. Characters that
    // the validator refuses are left out.
    void Edit(const std::string& edited, int caret);

    Validator validator;
    Event<const std::string&> OnValueChanged;
    Event<> OnPointerClick;

private:
    std::string text_, placeholder_;
    ContentType contentType_ = ContentType::Standard;
    int caret_ = 0;
    int focusRequests_ = 0;
};

}  // namespace Vantle::inline Engine
