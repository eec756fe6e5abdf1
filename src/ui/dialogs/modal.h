/*
 * Keeps one message box that callers reach through the static instance, which is set when the
 * component wakes. Showing it with data fills the texts and then triggers the animator. A button
 * press runs its action and hides the box.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/widgets.h"

namespace Vantle::UI {

struct ModalData {
    std::string title, message, leftButton, rightButton;
    // Either may be empty.
    std::function<void()> OnLeftButtonClick, OnRightButtonClick;
};

// The message box with two buttons.
class Modal : public Component {
public:
    static inline Handle<Modal> instance;
    static constexpr auto showHash = "Show";
    static constexpr auto hideHash = "Hide";

    const ModalData& data() const { return _data; }
    void setData(ModalData data);

    void Show(ModalData data);
    // Brings the box up with whatever data was set last.
    void Show();
    void Hide();
    void OnLeftButtonClick();
    void OnRightButtonClick();

    Handle<TextWidget> title, message, leftButtonText, rightButtonText;
    Handle<ButtonWidget> leftButton, rightButton;
    Handle<Animator> animator;

private:
    void WhenWoken() override;
    void Answer(std::function<void()> action);

    ModalData _data;
};

}  // namespace Vantle::UI
