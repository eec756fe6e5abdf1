// The own user's document, roles and groups, and what the user can do with the account.

#include "ddp/json_object_collection.h"
#include "ddp/local_db.h"
#include "ddp/method_call.h"
#include "platform/text.h"
#include "users/session_access.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Users {
namespace {

using namespace Access;

// Nothing for a value that is not there.
std::string LogLine(std::string_view label, const Json& value) {
    return value.is_null() ? "" : "\n" + std::string(label) + JsonText(value);
}

// Sets the error on failure and clears it on success, so a message from an earlier check does not
// linger.
bool CheckLength(const std::string& text, std::size_t least, const LocalizedText& tooShort,
                 std::optional<LocalizedText>& error) {
    // The length is in UTF-16 code units. With a least of 3, "ab" fails and "abc" passes; an emoji
    // outside the basic plane counts as two, so with one letter beside it it passes too.
    error = Utf16Length(text) < least ? std::optional(tooShort) : std::nullopt;
    return !error;
}

}  // namespace

void UserManager::setUser(std::shared_ptr<User> user) {
    if (!user) return;
    // The old record must be let go first, or its later layer changes would still fetch groups.
    // Setting the same record again also ends with one subscription, not two.
    if (_user) _user->OnLayersChanged.RemoveAll(*this);
    _user = std::move(user);
    _user->OnLayersChanged.Add(*this, &UserManager::OnOwnUserLayersChanged);
}

void UserManager::PrepareLoadedUser(std::shared_ptr<User> loadedUser) {
    // A null record leaves the current user in place, and the steps below then run on that one.
    setUser(std::move(loadedUser));
    if (App::VantleSettingsState& state = Settings().state; !state.backgroundNotificationsEnabled) {
        state.spotsNearbyNotificationsEnabled = false;
        state.serverPushNotificationsEnabled = false;
        Save();
    }
    // From here on an empty method counts as a password sign-in, for which CheckSocialSignIn
    // answers false without asking a provider.
    if (Credentials().loginMethod.empty()) {
        Log("PrepareLoadedUser", "User has no login method, set to 'password'");
        Credentials().loginMethod = "password";
        Save();
    }
    Log("PrepareLoadedUser", JsonText(_user->json()));
}

void UserManager::SaveOnOwnUserChanged(const Json&, const Json&) {
    Save();
}

void UserManager::SetupUserDatabase() {
    auto& users = *Network().localDB->GetCollection<Ostrel::DDP::JsonObjectCollection>("users");
    users.OnAdded.Add(*this, &UserManager::OnDdpUserAdded);
    users.OnChanged.Add(*this, &UserManager::OnDdpUserChanged);
    users.OnRemoved.Add(*this, &UserManager::OnDdpUserRemoved);
}

void UserManager::SubscribeOwnUser() {
    Network().Subscribe("users:ownUser");
}

void UserManager::OnDdpUserAdded(const std::string& id, const Json& fields) {
    Log("OnDdpUserAdded", "id: " + id + LogLine("", fields));
    // Until a user id is known, a document that arrives is taken as the own one; after that, only
    // the one with the same id is. Another user gets a separate record and OnUserAdded.
    if (_user->userId.empty() || _user->userId == id) return UpdateOwnUser(id, fields);
    const auto other = std::make_shared<User>();
    other->setJson(fields);
    OnUserAdded.Raise(other);
}

void UserManager::UpdateOwnUser(const std::string& id, const Json& fields) {
    _user->setJson(fields);
    Log("UpdateOwnUser", "id: " + id + LogLine("", fields));
    // A document that was just added has nothing cleared, hence the null. The record is filled
    // before this, so listeners read the new values.
    OnOwnUserChanged.Raise(fields, nullptr);
}

void UserManager::OnDdpUserChanged(const std::string& id, const Json& fields, const Json& cleared) {
    Log("OnDdpUserChanged", "id: " + id + LogLine("fields: ", fields) + LogLine("cleared: ", cleared));
    const bool own = id == _user->userId;
    // For another user the record starts empty and is filled from the changed fields alone, so
    // listeners of OnUserChanged must not take it as complete.
    const auto target = own ? _user : std::make_shared<User>();
    target->setJson(fields);
    if (own) OnOwnUserChanged.Raise(fields, cleared);
    OnUserChanged.Raise(target);
}

void UserManager::OnDdpUserRemoved(const std::string& id) {
    Log("OnDdpUserRemoved", "id: " + id);
}

void UserManager::RequestRoles() {
    Benchmark("Request roles");
    Log("RequestRoles");
    Network().Call("users:getOwnRoles")->OnResult.Add(*this, &UserManager::OnReceiveRoles);
}

void UserManager::OnReceiveRoles(const Call& call) {
    if (call.result.is_null()) return;
    _user->roles.setJson(call.result);
    Benchmark("User roles received");
    // A copy, so the list that listeners get stays the same if one of them changes the user's
    // roles meanwhile.
    const std::vector<std::string> roles = _user->roles.items;
    Log("OnReceiveRoles", Join(roles, ", "));
    OnOwnRolesChanged.Raise(_user, roles);
}

// A change is announced in two steps: the bare references at once, and the layers with the fetched
// groups through OnUserLayersChanged when the server has answered.
void UserManager::OnOwnUserLayersChanged(const Layers::LayerReferenceSet& references) {
    Log("OnOwnUserLayersChanged", references.ToString());
    OnUserLayerReferencesChanged.Raise(references);
    GetUserGroupLayers(references);
}

void UserManager::UpdateGroupLayers() {
    Log("UpdateGroupLayers");
    GetUserGroupLayers(_user->layers);
}

void UserManager::GetUserGroupLayers(const Layers::LayerReferenceSet& references) {
    Log("GetUserGroupLayers", references.ToString());
    Json query = {{"client", Network().clientName()},
                  {"types", Json::array({"group"})},
                  {"fields", {{"properties", 1}, {"type", 1}, {"admins", 1}, {"permissions", 1}}}};
    // The answer may come after this method has returned, so the references are captured by copy.
    Network()
        .Call("layers:getLayers", {std::move(query)})
        ->OnResult.Add(*this, [this, references](const Call& call) {
            // On an error or a null result, groups keeps its former content and
            // OnUserLayersChanged is not raised.
            if (call.error) return LogError("GetUserGroupLayers", call.error->message);
            if (call.result.is_null()) return;
            groups = Layers::LayerSet(call.result);
            // The member groups holds the fetched groups alone, while listeners get them added to
            // the user's references.
            Layers::LayerSet all(references);
            all.Add(groups);
            OnUserLayersChanged.Raise(all);
        });
}

void UserManager::ResetPassword(const std::string& email) {
    Log("ResetPassword");
    StartNetworkAccessTimer(false);
    Json request = {{"email", email}};
    Network().Call("forgotPassword", {std::move(request)})->OnResult.Add(*this, [this](const Call& call) {
        StopNetworkAccessTimer();
        if (!call.error) return OnResetPasswordEmailSent.Raise();
        OnNetworkError.Raise(Networking::NetworkConnectionManager::Ddp2NetworkError(*call.error));
    });
}

void UserManager::Befriend(const std::string& token) {
    Log("Befriend", "Opening the befriending page");
    // Escaping keeps a character such as & in the token from splitting the query: "a&b" is sent as
    // "a%26b".
    UI::VantleWebView::instance->Show("/users/befriend?token=" + EscapeUriComponent(token), /*replace=*/true,
                                      /*toolbar=*/false, /*fullscreen=*/false, /*transparent=*/true,
                                      /*frosted=*/true, UI::VantleWebViewTransition::None);
}

bool UserManager::IsValidUsername(const std::string& username, std::optional<LocalizedText>& error) const {
    return CheckLength(username, 3, userNameTooShort, error);
}

bool UserManager::IsValidPassword(const std::string& password, std::optional<LocalizedText>& error) const {
    return CheckLength(password, 6, passwordTooShort, error);
}

void UserManager::FinishOnboarding() {
    Settings().state.onboardingFinished = true;
    Save();
}

}  // namespace Vantle::Users
