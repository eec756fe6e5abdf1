#pragma once

#include <string>

#include "engine/scene_object.h"
#include "engine/widgets.h"

namespace Vantle::UI {

enum class LoginInputFieldType { Standard, UserName, Email, UserNameOrEmail };

// The tick and the cross beside a field.
class LoginInputFieldFeedback : public Component {
public:
    void Disable() { ShowMarkers(false, false); }
    void Success() { ShowMarkers(true, false); }
    void Error() { ShowMarkers(false, true); }

    Handle<SceneObject> success, error;

private:
    void ShowMarkers(bool successShown, bool errorShown);
};

// A field that refuses the characters which its kind of text cannot hold.
class LoginInputField : public Component {
public:
    static constexpr auto userNameParser = R"([\w\.])";
    static constexpr auto emailParser = R"([\w\.@-])";
    static constexpr auto userNameEmailParser = R"([\w\.@-])";

    const std::string& text() const { return input->text(); }
    // The character to insert, or 0 to refuse it.
    char32_t ValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;

    Handle<InputWidget> input;
    Handle<LoginInputFieldFeedback> feedback;
    LoginInputFieldType type = LoginInputFieldType::Standard;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool filters() const { return input && type != LoginInputFieldType::Standard; }
};

}  // namespace Vantle::UI
