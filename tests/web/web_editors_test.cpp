/*
 * Checks which web page opens for editing a placed item and which values its address carries.
 * ShowDialog finds a dialog by the item's type, the dialog builds the address, and the view's path
 * shows the result. The second test replaces the app's editors with a registry of its own.
 */
#include "content/pois/poi_kinds.h"
#include "web/editors/content_editors.h"
#include "web/web_test.h"
#include "web/web_view_manager.h"

namespace Vantle::Testing {
namespace {

using namespace Plugins;
using UI::WebViewManager;

class WebEditorsTest : public WebTest {
protected:
    // Never switched on, so that it places nothing.
    template <class Item>
    Item& Make() {
        // The name mixes a two-byte UTF-8 letter and a space, which must be percent-encoded, with
        // the marks -_~. that must stay as they are.
        SceneObject& object = scene->root().CreateChild("Caf\u00e9 A-1_~.");
        object.setActive(false);
        Item& item = object.Add<Item>();
        item.id = "a:b c";
        item.uri = "https://x.test/?a=1&b";
        return item;
    }
    // The path of the page that opens, or "/" when none does.
    std::string PageOf(const PlaceableObject& item, const std::string& usecase = "edit") {
        // Brings the path back to "/", so an item without a page cannot seem to have opened the
        // previous one.
        view().Hide(true);
        Settle();
        WebViewManager::instance->ShowDialog(item, usecase);
        return view().path;
    }
};

TEST_F(WebEditorsTest, EachKindOfItemOpensItsOwnPage) {
    LaunchSignedIn();
    const std::string title = "edit?title=Caf%C3%A9%20A-1_~.", uri = "https%3A%2F%2Fx.test%2F%3Fa%3D1%26b";
    EXPECT_EQ(PageOf(Make<Wikipedia::WikipediaPoi>()), "/plugins/wikipedia/" + title + "&uri=" + uri);
    EXPECT_EQ(PageOf(Make<DeutscheBahn::DeutscheBahnPoi>()),
              "/plugins/deutschebahn/" + title + "&uri=" + uri);
    EXPECT_EQ(PageOf(Make<Zillow::ZillowPoi>()), "/plugins/zillow/edit/?detailsUri=" + uri);
    EXPECT_EQ(PageOf(Make<GreenScreenPlaceable>()), "/spots/edit/a:b c");

    // Coordinates must keep the decimal point even where the device writes a comma; 52,5 would be
    // wrong in the address.
    platform.device.facts.decimalSeparator = ",";
    auto& concert = Make<Bandsintown::BandsintownPoi>();
    concert.setLocation({52.5, -13.25});
    EXPECT_EQ(PageOf(concert), "/plugins/bandsintown/" + title + "&latitude=52.5&longitude=-13.25");

    auto& stop = Make<GoogleTransit::GoogleTransitPoi>();
    stop.subType = "a1";
    stop.agencyName = "B&B";
    // The stop has an agency but no stopId yet, and without that no page opens.
    EXPECT_EQ(PageOf(stop), "/");
    stop.stopId = "7";
    EXPECT_EQ(PageOf(stop), "/plugins/googletransit/" + title + "&agencyId=a1&agencyName=B%26B&stopId=7");

    EXPECT_EQ(PageOf(stop, "view"), "/");
    EXPECT_EQ(Logged("No dialog path for usecase view and placeable object type poi:googletransit"), 1);
    // Each dialog is handed an item of another class and must return no address.
    for (const char* type : {"poi:bandsintown", "poi:googletransit", "poi:zillow"}) {
        EXPECT_FALSE(
            WebViewManager::instance->dialogs.at(type)->GetUrl(Make<GreenScreenPlaceable>(), "edit"));
    }
}

TEST_F(WebEditorsTest, OnlyTheEditorsThatAreOnAtFirstCountAndEachHasItsAppearance) {
    LaunchSignedIn();
    scene
        ->Instantiate([](SceneObject& registry) {
            registry.Add<WebViewManager>();
            registry.CreateChild("Off").Add<UI::SpotEditor>().object().setActive(false);
            auto& editor = registry.CreateChild("On").Add<UI::WikipediaEditor>();
            editor.appearance = UI::WebDialogAppearance::small;
            editor.transparent = true;
        })
        .SetChildrenActive(true);

    // The Zillow item had a page in the test above. Here the new manager knows no editor for it,
    // so the path stays "/" and a line is logged.
    EXPECT_EQ(PageOf(Make<Zillow::ZillowPoi>()), "/");
    EXPECT_EQ(Logged("Dialog not found for placeable poi:zillow"), 1);
    EXPECT_NE(PageOf(Make<Wikipedia::WikipediaPoi>()), "/");
    // The small appearance is not fullscreen, and the editor's transparent flag reaches the view.
    EXPECT_TRUE(!view().fullscreen() && view().transparent() && !view().frosted());
}

}  // namespace
}  // namespace Vantle::Testing
