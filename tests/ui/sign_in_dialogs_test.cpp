/*
 * Fills in the register, login and password reset forms and compares the marked fields and the
 * message with what the fake server or the form's own checks should produce. Open launches the app
 * signed out and sets the path prefix that the other helpers build on, so it comes first in each
 * test. Submit types, confirms and waits half a second, and Outcome turns the visible result into
 * one string. The server is told to refuse, ignore or answer a method before the form is sent.
 */
#include "users/session_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SignInDialogs : public SessionTest {
protected:
    // `type` is the dialog's identifier for the manager and `name` its object in the scene; the
    // two are spelled differently, as in "register" and "Register".
    void Open(const std::string& type, const std::string& name) {
        LaunchSignedOut();
        UI::DialogManager::instance->ShowDialog(type);
        dialog = "Dialogs/" + name + "/";
    }
    // Fields that are not passed keep their text from the previous submission, so Submit({}) sends
    // the same form again. The half second is part of the time that later waits in a test add up
    // to.
    void Submit(const std::map<std::string, std::string>& fields) {
        for (const auto& [name, text] : fields) Type(dialog + name, text);
        Click(dialog + "Confirm");
        Run(0.5);
    }
    // The marked fields and the message, as in "Username Password: text".
    std::string Outcome(const std::string& kind = "Error") const {
        // With two marked fields the result reads "Username Password: dialogs.loginError", and
        // with nothing to report it is ": ". Forms lack some of the three fields, so a marker that
        // is not found is skipped.
        std::string outcome;
        for (const char* field : {"Username", "Email", "Password"}) {
            const SceneObject* marker = scene->Find(dialog + field + "/Error");
            if (marker && marker->active()) outcome += (outcome.empty() ? "" : " ") + std::string(field);
        }
        return outcome + ": " + (Shown(dialog + kind) ? Get<TextWidget>(dialog + kind).text() : "");
    }
    bool ButtonUsable() const { return Get<ButtonWidget>(dialog + "Confirm").usable(); }

    std::string dialog;
};

TEST_F(SignInDialogs, RegistrationReportsTheFirstBadFieldAndSendsNothing) {
    Open("register", "Register");
    // The umlauts make sure that characters are counted and not bytes: "äb" has 2 characters but 3
    // bytes in UTF-8, and "äöüäö" has 5 but 10. In the first row all three fields are bad, yet
    // only the first is reported.
    const std::array<std::string, 4> cases[] = {
        {"äb", "", "short", "Username: dialogs.userNameTooShort"},
        {"ana", "", "short", "Email: dialogs.emailBlank"},
        {"ana", "a@b", "äöüäö", "Password: dialogs.passwordTooShort"}};
    for (const auto& [name, email, password, outcome] : cases) {
        Submit({{"Username", name}, {"Email", email}, {"Password", password}});
        EXPECT_EQ(Outcome(), outcome);
    }
    EXPECT_THAT(server.Calls("createUser"), IsEmpty());

    // Name and email are still there from the last case, and six characters are just enough for
    // the password.
    Submit({{"Password", "sixsix"}});
    ASSERT_TRUE(AwaitSignIn());
    EXPECT_EQ(server.Calls("createUser").at(0).first()["email"], "a@b");
    EXPECT_EQ(ShownDialog(), "locationPermissions");
    EXPECT_EQ(Get<InputWidget>(dialog + "Password").text(), "");
}

TEST_F(SignInDialogs, RegistrationShowsTheServersRefusals) {
    Open("register", "Register");
    // The reason decides which field is marked: one that speaks of the username or the email goes
    // to that field, and the server's long address complaint is replaced by a shorter wording.
    // Other reasons appear without a mark, and an empty one falls back to the general login error.
    const std::tuple<int, std::string, std::string> cases[] = {
        {403, "Username already exists.", "Username: Username already exists."},
        {403, "Email already exists.", "Email: Email already exists."},
        {400, "Address must be a valid email address (emails.0.address) in users insert",
         "Email: dialogs.emailInvalid"},
        {400, "Match failed", ": Match failed"},
        {500, "", ": dialogs.loginError"}};
    for (const auto& [code, reason, outcome] : cases) {
        server.Refuse("createUser", code, reason);
        Submit({{"Username", "ana"}, {"Email", "a@b"}, {"Password", "hunter22"}});
        EXPECT_EQ(Outcome(), outcome);
    }
}

TEST_F(SignInDialogs, LoginShowsWrongCredentialsAndATimeOut) {
    Open("login", "Login");
    EXPECT_EQ(Get<InputWidget>(dialog + "Username").placeholder(), "dialogs.usernameOrEmail");
    server.Refuse("login", "Login Forbidden", "Wrong");
    Submit({{"Username", "ana"}, {"Password", "hunter22"}});
    EXPECT_EQ(Outcome(), "Username Password: dialogs.loginError");
    // A refused login must not leave credentials behind in the settings.
    EXPECT_EQ(settings().credentials.digest, "");

    server.Ignore("login");
    Submit({{"Password", "hunter23"}});
    // The empty outcome shows that a new attempt clears the earlier marks and message at once,
    // while the button is blocked until the attempt ends.
    EXPECT_EQ(Outcome(), ": ");
    EXPECT_FALSE(ButtonUsable());
    // Together with the half second in Submit this passes the time-out, after which the button can
    // be used again.
    Run(30);
    EXPECT_EQ(Outcome(), ": dialogs.serverUnreachable");
    EXPECT_TRUE(ButtonUsable());
}

TEST_F(SignInDialogs, LeavingAFormStopsItsTimer) {
    Open("login", "Login");
    server.Ignore("login");
    Submit({{"Username", "ana"}, {"Password", "hunter22"}});
    Click(dialog + "ToRegister");
    // Long enough for the abandoned login to run out. The timer must not bring the login form back
    // or add another event to the list.
    Run(31);
    EXPECT_EQ(ShownDialog(), "register");
    EXPECT_THAT(events, ElementsAre("logging in"));
}

TEST_F(SignInDialogs, AResetEndsInAnErrorATimeOutOrASuccess) {
    Open("resetPassword", "ResetPassword");
    server.Refuse("forgotPassword", 403, "User not found");
    Submit({{"Email", "a@b"}});
    EXPECT_EQ(server.Calls("forgotPassword").at(0).first(), Json({{"email", "a@b"}}));
    EXPECT_EQ(Outcome(), "Email: User not found");

    server.Ignore("forgotPassword");
    Submit({});
    EXPECT_FALSE(ButtonUsable());
    Run(30);
    EXPECT_EQ(Outcome(), ": Can't reach Vantle server. Are you offline?");

    server.Answer("forgotPassword", nullptr);
    Submit({});
    // Waits beyond the time-out of 30 s: an answered request must not turn into an error
    // afterwards.
    Run(31);
    EXPECT_EQ(Outcome(), ": ");
    EXPECT_EQ(Outcome("Success"), ": Password reset link sent. Please check your inbox.");
}

TEST_F(SignInDialogs, FieldsDropWhatTheyCannotHold) {
    Open("register", "Register");
    // The sample mixes letters, a digit, punctuation, a space, an invisible joiner and an emoji.
    // The username keeps letters, the digit, "_" and "."; the email also keeps "@" and "-"; the
    // password keeps everything.
    const std::string typed = "Zoë_7.x @a-b!\u200d😀";
    const std::pair<const char*, std::string> cases[] = {
        {"Username", "Zoë_7.xab"}, {"Email", "Zoë_7.x@a-b"}, {"Password", typed}};
    for (const auto& [field, kept] : cases) {
        Type(dialog + field, typed);
        EXPECT_EQ(Get<InputWidget>(dialog + field).text(), kept);
    }
}

// The caret stands at 3 and is pushed to the end, position 8, right after the toggle. A moment
// later it has to be back at 3, in both directions of the toggle.
TEST_F(SignInDialogs, TogglingThePasswordKeepsTheCaret) {
    Open("login", "Login");
    auto& field = Get<InputWidget>(dialog + "Password");
    Type(dialog + "Password", "hunter22");
    field.setCaretPosition(3);
    for (const auto type : {InputWidget::ContentType::Standard, InputWidget::ContentType::Password}) {
        Click(dialog + "Password/Toggle");
        field.setCaretPosition(8);  // as taking the focus does
        Run(0.1);
        EXPECT_EQ(field.contentType(), type);
        EXPECT_EQ(field.caretPosition(), 3);
    }
}

TEST_F(SignInDialogs, OnlyTheTwoLegalLinksOpenAPage) {
    config.Set("dialogs.webAddress", "https://www.test");
    Open("login", "Login");
    // "other" sits between the two known links to show that an unknown identifier opens nothing
    // and does not disturb the next one.
    for (const char* id : {"terms", "other", "privacy"})
        Get<TextWidget>(dialog + "Legal").OnLinkClicked.Raise(id);
    EXPECT_THAT(platform.device.openedUrls,
                ElementsAre("https://www.test/terms", "https://www.test/privacy"));
}

}  // namespace
}  // namespace Vantle::Testing
