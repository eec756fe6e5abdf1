#include "ui/dialogs/login_input_field.h"

#include "platform/text.h"

namespace Vantle::UI {
namespace {

// Narrower than the pattern engine's own \w, which also takes joiners and enclosing marks.
constexpr auto WORD_CHARACTERS = R"(\p{L}\p{Nd}\p{Mn}\p{Pc})";

}  // namespace

void LoginInputFieldFeedback::ShowMarkers(bool successShown, bool errorShown) {
    success->setActive(successShown);
    error->setActive(errorShown);
}

void LoginInputField::WhenEnabled() {
    if (!filters()) return;
    input->validator = [self = Handle<LoginInputField>(this)](const std::string& text, int index,
                                                              char32_t added) {
        return self->ValidateInput(text, index, added);
    };
}

void LoginInputField::WhenDisabled() {
    if (filters()) input->validator = nullptr;
}

char32_t LoginInputField::ValidateInput(const std::string&, int, char32_t addedChar) const {
    if (type == LoginInputFieldType::Standard) return addedChar;
    const char* pattern = type == LoginInputFieldType::UserName ? userNameParser
                          : type == LoginInputFieldType::Email  ? emailParser
                                                                : userNameEmailParser;
    return PatternMatches(ReplaceAll(pattern, R"(\w)", WORD_CHARACTERS), Utf8Of(addedChar)) ? addedChar : 0;
}

}  // namespace Vantle::UI
