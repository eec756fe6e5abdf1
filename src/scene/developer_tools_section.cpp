#include "capture/transparent/transparent_capture.h"
#include "platform/ports.h"
#include "platform/texts.h"
#include "scene/sections.h"
#include "scene/wiring.h"
#include "ui/developer/debug_overlay.h"
#include "ui/developer/debug_readout.h"
#include "ui/developer/keys.h"
#include "ui/developer/test_button.h"
#include "ui/display/optimizations.h"
#include "ui/display/requirements.h"
#include "ui/display/scroll_text.h"
#include "ui/hud/status_display.h"
#include "ui/user_interface_manager.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

// A button whose click the status text confirms.
template <class Script>
void AddDisplayButton(SceneObject& canvas, const std::string& name, void (Script::*method)()) {
    Script& script = AddScriptButton(canvas, name, method);
    script.object().template component<ButtonWidget>()->OnClick.Add(script, [&script, name] {
        StatusDisplay::instance->Set(script.ports().texts.Get({"shell.debug.chose" + name}));
    });
}

void BuildOverlay(SceneObject& tools, SceneConfig& config) {
    auto& overlay = AddChild<VantleDebugInfoOverlay>(tools, "Overlay");
    overlay.show = overlay.showObjectInfo = config.Value("developer.showOverlay", false);

    SceneObject& canvas = AddHidden(overlay.object(), "Canvas");
    AddChild<DebugReadout>(canvas, "Display", DebugReadout::Display());
    AddDisplayButton(canvas, "HiFps", &SetFrameRateButton::SetHiFps);
    AddDisplayButton(canvas, "LoFps", &SetFrameRateButton::SetLoFps);
    AddDisplayButton(canvas, "HiRes", &SetResolution::SetHiRes);
    AddDisplayButton(canvas, "LoRes", &SetResolution::SetLoRes);
    auto& ticker = AddChild<ScrollText>(canvas, "Keys");
    ticker.text = AddChild<DebugReadout>(
        ticker.object(), "Text", [](Scene& scene) { return scene.ports().texts.Get({"shell.debug.keys"}); });
    ticker.scrollSpeed = 2.5f;
    ticker.canScroll = true;

    AddChild<DebugReadout>(AddHidden(overlay.object(), "ObjectInfoCanvas"), "Count",
                           DebugReadout::Placeables());
}

void BuildButtons(SceneObject& tools, SceneConfig& config) {
    SceneObject& administrators = tools.CreateChild("Administrators");
    AddScriptButton(administrators, "DebugToggle", &DebugToggleButton::Toggle);
    if (!config.Value("developer.showDebugButton", false)) administrators.Add<RequireRole>().role = "admin";

    auto& test = AddScriptButton(tools, "TestButton", &TestButton::Click);
    test.object().setActive(false);
    config.Apply("developer.testButtonToken", test.token);
    auto& shell = *tools.scene().Get("Interface").component<UserInterfaceManager>();
    shell.testButton = test;
    config.Apply("developer.showTestButton", shell.showTestButton);
    if (shell.showTestButton && test.token.empty()) {
        throw ConfigError(
            "\"developer.showTestButton\" needs an invitation in \"developer.testButtonToken\"");
    }
}

// False unless the configuration asks for it.
bool BuildTransparentCapture(SceneObject& tools, SceneConfig& config) {
    auto& tool = AddChild<Util::TransparentCapture>(tools, "TransparentCapture");
    config.Apply("transparentCapture.rootFolder", tool.rootFolder);
    config.Apply("transparentCapture.captureMovieOnStart", tool.captureMovieOnStart);
    config.Apply("transparentCapture.sequenceEndNumber", tool.sequenceEndNumber);
    tool.object().setActive(config.Value("transparentCapture.enabled", false));
    return tool.object().active();
}

}  // namespace

void BuildDeveloperTools(Scene& scene, SceneConfig& config) {
    SceneObject& tools = scene.root().CreateChild("Developer");
    tools.Add<Optimizations>();
    tools.Add<ExitScript>();
    // Both would take the key M.
    const bool capturing = BuildTransparentCapture(tools, config);
    AddChild<Util::DevKeyboardController>(tools, "RecordKey")
        .object()
        .setActive(config.Value("developer.recordKey", !capturing));
    BuildOverlay(tools, config);
    BuildButtons(tools, config);
}

}  // namespace Vantle::Sections
