/*
 * Builds the addresses that pages are opened with and moves the page from route to route. SetRoute
 * keeps the bare path, adds the parameters and asks the page's bridge object to change its
 * history; if the script fails or there is no bridge, the full address is loaded instead.
 * currentUrl is set before the script runs, because that fallback reads it.
 */
#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "location/gps_location_tracker.h"
#include "net/network_connection_manager.h"
#include "platform/browser.h"
#include "platform/placement/location_provider.h"
#include "platform/text.h"
#include "util/redaction.h"
#include "web/page_address.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

using Util::WithoutSecrets;

// The first parameter of an address gets '?', later ones '&': "/a" becomes "/a?x=1" and then
// "/a?x=1&y=2".
void AddParameter(std::string& address, std::string_view name, std::string_view value) {
    address += fmt::format("{}{}={}", address.find('?') == std::string::npos ? '?' : '&', name, value);
}

}  // namespace

std::string VantleWebView::AddApplicationParameters(std::string address) const {
    const App::ApplicationManager& app = *App::ApplicationManager::instance;
    const App::VantleSettingsState& state = App::SettingsManager::instance->settings.state;
    AddParameter(address, "appClient", Networking::NetworkConnectionManager::instance->clientName());
    AddParameter(address, "appVersion", app.version());
    AddParameter(address, "appBuild", app.buildNumber());
    AddParameter(address, "appPlatform", app.platform);
    AddParameter(address, "appOS", app.operatingSystem());
    if (!state.tutorialFinished) AddParameter(address, "tutorial", "true");
    // Each id becomes a parameter of its own, so selectedLayer may occur several times or not at
    // all.
    for (const std::string& id : state.selectedLayers.encodedIds())
        AddParameter(address, "selectedLayer", id);
    AddParameter(address, "allLayersVisible", state.allLayersVisible ? "true" : "false");
    return address;
}

std::string VantleWebView::AddLocationParameters(std::string address) const {
    if (!PositionProvider::instance) return address;
    const auto& tracker = Locations::GpsLocationTracker::instance;
    // Without a tracker the coordinates are those of a default-constructed reading; the parameters
    // are left out only when there is no PositionProvider.
    const LocationReading position = tracker ? tracker->lastAcceptedLocation : LocationReading();
    AddParameter(address, "lat", NumberText(position.latitude));
    AddParameter(address, "lon", NumberText(position.longitude));
    return address;
}

bool VantleWebView::AcceptRoute(const std::string& route) {
    if (StaysOnOrigin(route)) return true;
    LogError("SetRoute", "Refused a route that leaves the server: " + WithoutSecrets(route));
    return false;
}

void VantleWebView::SetRoute(const std::optional<std::string>& newPath, bool replace) {
    // Returning here leaves path and currentUrl at the last accepted route.
    if (!newPath || !AcceptRoute(*newPath)) return;
    path = *newPath;
    const std::string route = AddApplicationParameters(AddLocationParameters(path));
    currentUrl = baseUrl() + route;
    Log("SetRoute", WithoutSecrets(route));
    // With the default bridge name a push reads window.vantleBridge ?
    // vantleBridge.history.push(...) : 500, where 500 is the value that RunBridgeScript takes for
    // a failure.
    RunBridgeScript(fmt::format("window.{0} ? {0}.history.{1}({2}) : 500", bridgeObject,
                                replace ? "replace" : "push", ScriptLiteral(route)),
                    [this](const ScriptResult&) { browser().Load(currentUrl); });
}

void VantleWebView::RunBridgeScript(const std::string& script,
                                    std::function<void(const ScriptResult&)> failed) {
    browser().RunScript(script, OriginOf(baseUrl()), WhileAlive(*this, [failed](const ScriptResult& result) {
                            if (result.resultCode != "0" || result.data == "500") failed(result);
                        }));
}

void VantleWebView::AutoLoginWithToken(const std::string& httpAuthToken) {
    Log("AutoLoginWithToken: webview path: " + WithoutSecrets(path));
    // Asks for no reset, since the end of the slide-out would then set "/" over the sign-in route.
    Hide(false);
    const std::string signInRoute = autoLoginPath + httpAuthToken;
    if (!path.starts_with(autoLoginPath)) return SetRoute(signInRoute, true);
    // A page only acts on a route that it enters.
    SetRoute("/", true);
    // Reached only when the page is already on a sign-in route: it goes to "/" first and enters
    // the new one half a second later.
    CallAfter(0.5, [this, signInRoute] { SetRoute(signInRoute, true); });
}

}  // namespace Vantle::UI
