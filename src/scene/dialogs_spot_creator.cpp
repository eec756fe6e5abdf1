#include "scene/dialog_parts.h"
#include "scene/sections.h"
#include "ui/swipe/auto_connect_button.h"
#include "ui/swipe/swipe_page.h"

namespace Vantle::Sections {
namespace {

void AddConnectButton(SceneObject& page, std::string name, bool forward) {
    AddChild<ButtonWidget>(page, std::move(name)).object().Add<AutoConnectButton>().SwipeLeft = forward;
}

void BuildContentPage(SceneObject& page) {
    page.setName("Page" + std::to_string(page.FindInParents<SwipePage>()->finalPageNum));
    page.Add<RectWidget>();
    AddConnectButton(page, "Back", false);
    AddConnectButton(page, "Next", true);
}

}  // namespace

// The paged panel of the content creator. No build shows it unless it asks for it.
void AddSpotCreator(SceneObject& parent, SceneConfig& config) {
    SceneObject& creator = parent.CreateChild("SpotCreator (Landscape)");
    creator.setActive(config.Value("dialogs.spotCreator", false));
    auto& pages = creator.Add<SwipePage>();
    pages.pageController = creator.Add<Animator>();
    pages.pageHolderTransform = AddChild<RectWidget>(creator, "Pages");
    pages.contentPagePrototype = BuildContentPage;
    BuildContentPage(pages.pageHolderTransform->object().CreateChild(""));
}

}  // namespace Vantle::Sections
