/*
 * Turns an activated app link into a joined layer or a new friend. A link is parsed at once, kept
 * in deeplinkUrl and looked at again after a delay. If onboarding or login is still to come, it
 * waits for the matching event. ProcessDeepLink takes the link out before acting, so each is
 * handled at most once, and a newer link replaces one that still waits.
 */
#include "app/deep_link_manager.h"

#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "content/layers/layers_manager.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "users/user_manager.h"
#include "util/web_util.h"

using namespace Vantle;
using App::ApplicationManager;
using Users::UserManager;

namespace {

// Returns the whole text when none of the delimiters occurs, because substr accepts npos as a
// length.
std::string_view Before(std::string_view text, std::string_view delimiters) {
    return text.substr(0, text.find_first_of(delimiters));
}

// None unless the address is absolute.
std::optional<DeepLinkManager::Link> ParseLink(std::string_view url) {
    if (!PatternMatches("^[A-Za-z][A-Za-z0-9+.-]*:", url)) return std::nullopt;
    // The fragment goes first, so a question mark inside it is not taken for the start of the
    // query.
    const std::string_view rest = Before(url.substr(url.find(':') + 1), "#");

    DeepLinkManager::Link link;
    if (const auto query = rest.find('?'); query != rest.npos) link.query = rest.substr(query);
    // Without the two slashes the host stays empty, and ProcessDeepLink then does nothing.
    if (rest.starts_with("//")) {
        std::string_view authority = Before(rest.substr(2), "/?");
        // Drops any user part, up to the last @ sign. The port goes next, so "JoinLayer:80"
        // becomes "joinlayer", the lower-case form that ProcessDeepLink compares with.
        if (const auto at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
        link.host = AsciiLowerCase(Before(authority, ":"));
    }
    return link;
}

}  // namespace

void DeepLinkManager::WhenWoken() {
    instance = this;
    Device& device = ports().device;
    device.OnLinkActivated.Add(*this, &DeepLinkManager::OnDeepLinkActivated);
    // A link that launched the app may have been activated before this listener existed, so it is
    // fetched here.
    if (!device.info().launchUrl.empty()) OnDeepLinkActivated(device.info().launchUrl);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    // Only the part before the query is logged, which keeps the token out of the log.
    Log("OnDeepLinkActivated", fmt::format("url={}", Before(url, "?#")));
    auto link = ParseLink(url);
    // An address that cannot be used leaves a waiting link untouched.
    if (!link) return;
    deeplinkUrl = std::move(link);
    Log("DelayDeepLinkProcessing", fmt::format("Waiting {} seconds", NumberText(deepLinkProcessingDelay)));
    // Each activation has its own timer. With links at 0 and 1 seconds and a delay of 2, the first
    // timer finds the second link, and the later one finds nothing and ends quietly.
    CallAfter(deepLinkProcessingDelay, [this] { ProcessWhenReady(); });
}

void DeepLinkManager::ProcessWhenReady() {
    if (!App::SettingsManager::instance->settings.state.onboardingFinished) {
        Log("DelayDeepLinkProcessing", "Onboarding not finished, waiting for application start");
        // This event follows the start of the services, so it implies a logged-in user.
        ApplicationManager::instance->OnApplicationStart.Add(*this, &DeepLinkManager::OnApplicationStart);
    } else if (Networking::NetworkConnectionManager::instance->connected() &&
               UserManager::instance->loggedIn) {
        ProcessDeepLink();
    } else {
        Log("DelayDeepLinkProcessing", "User not logged in, waiting for login to finish");
        UserManager::instance->OnLoggedIn.Add(*this, [this](const auto&) { OnLoggedIn(); });
    }
}

void DeepLinkManager::OnApplicationStart() {
    Log("OnApplicationStart");
    // The event can come again, and each wait is for one occasion only.
    ApplicationManager::instance->OnApplicationStart.RemoveAll(*this);
    ProcessDeepLink();
}

void DeepLinkManager::OnLoggedIn() {
    Log("OnLoggedIn");
    UserManager::instance->OnLoggedIn.RemoveAll(*this);
    ProcessDeepLink();
}

void DeepLinkManager::ProcessDeepLink() {
    Log("ProcessDeepLink");
    const auto link = std::exchange(deeplinkUrl, std::nullopt);
    if (!link) return;
    const auto token = Util::WebUtil::ParseQueryString(link->query).Get("token");
    if (link->host == "joinlayer") {
        Log("ProcessDeepLink", "Layer join requested");
        // Without a token the link has no effect, but it is used up all the same.
        if (token) Layers::LayersManager::instance->JoinLayer(*token);
    } else if (link->host == "befriend") {
        Log("ProcessDeepLink", "Befriending requested");
        if (token) UserManager::instance->Befriend(*token);
    }
}
