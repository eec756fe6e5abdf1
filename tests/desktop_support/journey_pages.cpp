/*
 * Lets a Journey work inside the app's browser, by running scripts in the page and sending real
 * input to the window. EvaluateInPage is the way into the page, and the waits call it again and
 * again, taking no answer as "not yet". Clicks ask the page where an element is, then turn that
 * place into a point in the window.
 */
#include <QTest>

#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "web/page_address.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {

std::optional<std::string> Journey::EvaluateInPage(const std::string& expression) {
    Desktop::WebEngineBrowser& browser = app->platform().browser;
    const Pending<ScriptResult> result;
    browser.RunScript(expression, browser.origin(), result.Resolver());
    // No answer comes from a page that is being replaced.
    if (!WaitFor([&] { return result.done(); }, 10) || result.value().resultCode != "0") return std::nullopt;
    return result.value().data;
}

void Journey::AwaitInPage(const std::string& condition) {
    // Boolean makes any truthy value count, such as a found element. A script that fails gives no
    // value, which differs from "true", so the wait goes on.
    Await(condition, [&] { return EvaluateInPage("Boolean(" + condition + ")") == "true"; });
}

void Journey::AwaitPage(const std::string& name) {
    AwaitInPage("document.body.dataset.page === " + UI::ScriptLiteral(name));
    Await("the page to slide in", [] { return UI::VantleWebView::instance->open; });
    // What the page has built is on the screen only some frames later.
    EvaluateInPage(
        "(window.drawn = 0, requestAnimationFrame(function count() {"
        "  if (++drawn < 6) requestAnimationFrame(count); }))");
    // Without a counter in the page there is nothing to wait for, and this holds at once.
    AwaitInPage("window.drawn !== undefined ? drawn >= 6 : true");
    AwaitItem("browser");
}

void Journey::AwaitPageClosed() {
    Await("the page to close", [&] { return !UI::VantleWebView::instance->open && !FindShown("browser"); });
}

void Journey::ClickInPage(const std::string& selector) {
    // Doubled braces stand for single ones in fmt. A missing element makes the script fail, and a
    // disabled or covered one gives null; the wait below tries again in both cases.
    const std::string locate = fmt::format(R"((() => {{
        const element = document.querySelector({});
        element.scrollIntoView({{block: 'nearest', behavior: 'instant'}});
        const box = element.getBoundingClientRect();
        const center = [box.x + box.width / 2, box.y + box.height / 2];
        return !element.disabled && element.contains(document.elementFromPoint(...center)) ? center : null;
    }})())",
                                           UI::ScriptLiteral(selector));
    const QQuickItem& page = AwaitItem("page");
    Json center;
    Await(selector + " in the page", [&] {
        const Json before =
            std::exchange(center, ParseJson(EvaluateInPage(locate).value_or("")).value_or(Json()));
        // Two answers in a row have to agree, so an element that is still moving or scrolling is
        // not clicked.
        return center.is_array() && center == before;
    });
    ClickAt(page.mapToScene({center[0].get<double>(), center[1].get<double>()}).toPoint());
}

void Journey::TypeInPage(const std::string& selector, const std::string& text) {
    const std::string field = "document.querySelector(" + UI::ScriptLiteral(selector) + ")";
    ClickInPage(selector);
    // The field needs the focus within the page, and the page's item needs it within the window;
    // keys sent before both hold could go elsewhere.
    AwaitInPage("document.activeElement === " + field);
    Await("the page to take the keyboard", [&] {
        return window().activeFocusItem() &&
               window().activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    });
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    TypeKeys(text);
    // The page takes in keys some time after they are sent, so a script run at once could still
    // see the old value.
    AwaitInPage(field + ".value === " + UI::ScriptLiteral(text));
}

}  // namespace Vantle::Testing
