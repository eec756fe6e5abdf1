/*
 * Slides the page in and out and keeps overlapping requests in order. Show either presents at once
 * or hands its presentation to a hide as a completion; a hide waits a frame, slides out, resets
 * the view in FinishHide and then runs the completions. latestRequest_ numbers the requests, so a
 * show that has been overtaken can tell and does nothing, while pendingHide_ gathers the hides
 * that overlap. The setters at the end pass the display state on to the browser and the frosted
 * glass.
 */
#include <fmt/format.h>

#include "app/application_manager.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "ui/hud/frosted_glass.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {
namespace {

constexpr double SLIDE_SECONDS = 0.4;

SlideEdge EdgeOf(VantleWebViewTransition transition) {
    switch (transition) {
        case VantleWebViewTransition::None:
            return SlideEdge::None;
        case VantleWebViewTransition::Top:
            return SlideEdge::Top;
        case VantleWebViewTransition::Left:
            return SlideEdge::Left;
        case VantleWebViewTransition::Right:
            return SlideEdge::Right;
        default:
            return SlideEdge::Bottom;
    }
}

}  // namespace

struct VantleWebView::Presentation {
    std::optional<std::string> path;
    bool replace, toolbar, fullscreen, transparent, frosted;
    VantleWebViewTransition from;
};

void VantleWebView::Show(std::optional<std::string> route, bool replace, bool toolbar, bool fullscreen,
                         bool transparent, bool frosted, VantleWebViewTransition from) {
    // Checked before the request is counted, so a refused route neither hides the open page nor
    // cancels a show under way.
    if (route && !AcceptRoute(*route)) return;
    const Presentation presentation{std::move(route), replace, toolbar, fullscreen,
                                    transparent,      frosted, from};
    // With A open as request 1, B becomes 2 and C becomes 3. Both wait on the same hide, at whose
    // end B finds 2 != 3 and drops out, and C is shown.
    auto show = [this, presentation, request = ++latestRequest_] { ShowWebView(presentation, request); };
    if (open) {
        Log("Show", "Another web view already open; hiding it first");
        // BeginHide and not Hide, which would raise latestRequest_ and so make the waiting show
        // stale.
        BeginHide(show, true);
    } else if (pendingHide_) {
        // Shown now, the page would be taken away again by the end of that hide.
        BeginHide(show, false);
    } else {
        show();
    }
}

void VantleWebView::ShowFullscreen(std::optional<std::string> route) {
    Show(std::move(route), true, false, true, false, false, VantleWebViewTransition::Bottom);
}

void VantleWebView::ShowWebView(const Presentation& presentation, unsigned request) {
    if (request != latestRequest_) return;
    Log("Show.ShowWebView", "Set Route");
    SetRoute(presentation.path, presentation.replace);
    setFullscreen(presentation.fullscreen);
    setTransparent(presentation.transparent);
    setFrosted(presentation.frosted);
    if (presentation.toolbar) browser().SetToolbarShown(true);
    lastTransition = presentation.from;
    const std::string route = presentation.path.value_or("");
    OnShow.Raise(route);

    const std::function<void()> finish = WhileAlive(*this, [this, route, request] {
        // A Hide or another Show during the slide-in has moved latestRequest_ on, and this show
        // must then no longer mark the view as open.
        if (request != latestRequest_) return;
        Log("Show.ShowWebView.ShowCompleted", "open => true");
        open = true;
        OnShown.Raise(route);
    });
    if (ports().device.info().isWindowsEditor()) {
        Log("Show.ShowWebView", "Windows Editor => show in external browser");
        ports().device.OpenInSystemBrowser(
            AddLocationParameters(AddApplicationParameters(baseUrl() + route)));
        return finish();
    }
    Log("Show.ShowWebView", "Showing the browser");
    // When the browser's Show returns false, finish is called here, so open and OnShown still
    // follow.
    if (!browser().Show(EdgeOf(lastTransition), SLIDE_SECONDS, finish)) finish();
}

void VantleWebView::Hide(bool resetRoute) {
    Hide(nullptr, resetRoute);
}

void VantleWebView::Hide(std::function<void()> completion, bool resetRoute) {
    ++latestRequest_;
    BeginHide(std::move(completion), resetRoute);
}

void VantleWebView::BeginHide(std::function<void()> completion, bool resetRoute) {
    Log("Hide");
    OnHide.Raise();
    const bool underWay = pendingHide_.has_value();
    if (!underWay) pendingHide_.emplace();
    // emplace() value-initialises the struct, so resetRoute starts as false, and a single true
    // among the overlapping hides is enough.
    pendingHide_->resetRoute |= resetRoute;
    if (completion) pendingHide_->completions.push_back(std::move(completion));
    if (!underWay) StartRoutine(SlideOut());
}

Routine VantleWebView::SlideOut() {
    co_await NextFrame();
    // Before the completions, which may show a page with a toolbar of its own.
    browser().SetToolbarShown(false);
    const std::function<void()> finish = WhileAlive(*this, [this] { FinishHide(); });
    if (!browser().Hide(EdgeOf(lastTransition), SLIDE_SECONDS, finish)) finish();
}

void VantleWebView::FinishHide() {
    // Emptied before anything else runs, so that an OnHidden handler or a completion that asks for
    // another hide starts a fresh one instead of joining this finished one.
    const PendingHide hide = *std::exchange(pendingHide_, std::nullopt);
    Log("Hide.Reset", fmt::format("resetRoute: {}", BoolText(hide.resetRoute)));
    if (hide.resetRoute) SetRoute("/", true);
    setFullscreen(true);
    setTransparent(true);
    setFrosted(false);
    Log("Hide.Reset", "open => false");
    open = false;
    OnHidden.Raise();
    // These come last because a waiting show sets its own route, size and background, which the
    // reset above would otherwise overwrite.
    for (const auto& completion : hide.completions) completion();
}

void VantleWebView::setFullscreen(bool fullscreen) {
    _fullscreen = fullscreen;
    AdjustSize();
}

void VantleWebView::setTransparent(bool transparent) {
    _transparent = transparent;
    browser().SetBackground(transparent ? Color(0) : WHITE);
}

void VantleWebView::setFrosted(bool frosted) {
    _frosted = frosted;
    if (FrostedGlass::instance) FrostedGlass::instance->Enable(frosted);
}

void VantleWebView::AdjustSize() {
    // browser() below would create the browser; until something else has done so, there is nothing
    // to size.
    if (!browserCreated_) return;
    const App::ApplicationManager& app = *App::ApplicationManager::instance;
    PixelSize size = ports().device.info().isEditor()
                         ? ports().screen.size()
                         : PixelSize(app.nativeScreenWidth, app.nativeScreenHeight);
    Log("AdjustSize", fmt::format("{}x{}", size.x, size.y));
    Vec2 corner(0);
    if (!_fullscreen) {
        corner = {paddingLeft, paddingTop};
        // With the default insets a 1080x2340 screen gives a 1080x1760 frame at the corner 0,0,
        // since 2340 - 580 = 1760.
        size -= PixelSize(paddingLeft + paddingRight, paddingTop + paddingBottom);
    }
    browser().SetFrame({corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)});
}

}  // namespace Vantle::UI
