#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/ports.h"
#include "platform/screen.h"
#include "scene/sections.h"
#include "scene/wiring.h"
#include "ui/display/requirements.h"
#include "ui/hud/frosted_glass.h"
#include "web/editors/content_editors.h"
#include "web/vantle_web_view.h"
#include "web/web_view_manager.h"
#include "web/web_view_scripts.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

// For the names that go into scripts and addresses as they are.
void ApplyName(SceneConfig& config, const std::string& key, std::string& name, std::string_view marks) {
    config.Apply(key, name);
    const auto fits = [&](unsigned char c) {
        return std::isalnum(c) || marks.find(static_cast<char>(c)) != marks.npos;
    };
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) ||
        !std::ranges::all_of(name, fits)) {
        throw ConfigError(
            fmt::format("\"{}\" takes a letter followed by letters, digits and \"{}\"", key, marks));
    }
}

void BuildWebView(SceneObject& web, SceneConfig& config) {
    auto& view = AddChild<VantleWebView>(web, "View");
    view._debug = config.verbose();
    // A framed page is a card between the top bar, whose buttons close it, and the capture controls.
    const float density = web.scene().ports().screen.density();
    const auto pixels = [&](std::string_view key, float units) {
        return static_cast<int>(std::lround(config.Value(key, units) * density));
    };
    view.paddingTop = pixels("web.paddingTop", 92);
    view.paddingLeft = pixels("web.paddingLeft", 8);
    view.paddingRight = pixels("web.paddingRight", 8);
    view.paddingBottom = pixels("web.paddingBottom", 184);
    config.Apply("web.retryPageLoadDelay", view.retryPageLoadDelay);
    ApplyName(config, "web.bridgeObject", view.bridgeObject, "_$");
    ApplyName(config, "web.messageScheme", view.messageScheme, "+-.");
    ApplyName(config, "web.userAgentWord", view.userAgentWord, "-._/");
}

void BuildEditors(SceneObject& web) {
    SceneObject& editors = AddChild<WebViewManager>(web, "Editors").object();
    AddChild<SpotEditor>(editors, "Spot");
    AddChild<BandsintownEditor>(editors, "Bandsintown");
    AddChild<DeutscheBahnEditor>(editors, "DeutscheBahn");
    AddChild<GoogleTransitEditor>(editors, "GoogleTransit");
    AddChild<WikipediaEditor>(editors, "Wikipedia");
    AddChild<ZillowEditor>(editors, "Zillow");
}

}  // namespace

void BuildWeb(Scene& scene, SceneConfig& config) {
    SceneObject& web = scene.root().CreateChild("Web");
    BuildWebView(web, config);
    BuildEditors(web);
    auto& glass = AddChild<FrostedGlass>(web, "FrostedGlass");
    glass.overlay = glass.object().CreateChild("Overlay");

    auto& androidOnly = AddChild<RequirePlatform>(web, "Android");
    androidOnly.platform = RuntimePlatform::Android;
    androidOnly.object().setActive(config.Value("web.debugAndroid", false));
    config.Apply("web.debugAndroidClass",
                 AddChild<DebugAndroidWebView>(androidOnly.object(), "Debugging").nativeClass);
}

}  // namespace Vantle::Sections
