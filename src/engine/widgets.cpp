#include "engine/widgets.h"

#include <unicode/unistr.h>

#include <algorithm>

namespace Vantle::inline Engine {

ToggleWidget::ToggleWidget(bool on) : on_(on) {
    OnClick.Add(*this, [this] { setIsOn(!on_); });
}

void ToggleWidget::setIsOn(bool on) {
    if (on == on_) return;
    SetShown(on_, on);
    OnValueChanged.Raise(on);
}

void InputWidget::setText(std::string text) {
    if (text == text_) return;
    SetShown(text_, std::move(text));
    OnValueChanged.Raise(text_);
}

void InputWidget::Edit(const std::string& edited, int caret) {
    const auto before = icu::UnicodeString::fromUTF8(text_), after = icu::UnicodeString::fromUTF8(edited);
    caret = std::clamp(caret, 0, after.length());
    // What is new lies between the part that both texts begin with and the caret.
    int start = 0;
    while (start < caret && start < before.length() && before[start] == after[start]) ++start;
    start = after.getChar32Start(start);

    icu::UnicodeString kept(after, 0, start);
    for (int i = start; i < caret; i = after.moveIndex32(i, 1)) {
        auto character = static_cast<char32_t>(after.char32At(i));
        if (validator) character = validator(text_, kept.length(), character);
        if (character != 0) kept.append(static_cast<UChar32>(character));
    }
    setCaretPosition(kept.length());
    std::string accepted;
    setText(kept.append(after.tempSubString(caret)).toUTF8String(accepted));
    // The view has to take back what was refused, also when nothing else changed.
    MarkChanged();
}

}  // namespace Vantle::inline Engine
