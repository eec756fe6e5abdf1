#include "ui/dialogs/modal.h"

namespace Vantle::UI {

void Modal::WhenWoken() {
    instance = this;
}

void Modal::setData(ModalData data) {
    _data = std::move(data);
    title->setText(_data.title);
    message->setText(_data.message + "\n");
    leftButtonText->setText(_data.leftButton);
    rightButtonText->setText(_data.rightButton);
}

void Modal::Show(ModalData data) {
    setData(std::move(data));
    Show();
}

void Modal::Show() {
    animator->SetTrigger(showHash);
}

void Modal::Hide() {
    animator->SetTrigger(hideHash);
}

void Modal::OnLeftButtonClick() {
    Answer(_data.OnLeftButtonClick);
}

void Modal::OnRightButtonClick() {
    Answer(_data.OnRightButtonClick);
}

// Takes a copy, since the action may put another question into the box. That one then stays up.
void Modal::Answer(std::function<void()> action) {
    const int timesShown = animator->TimesTriggered(showHash);
    if (action) action();
    if (animator->TimesTriggered(showHash) == timesShown) Hide();
}

}  // namespace Vantle::UI
