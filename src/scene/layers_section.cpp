/*
 * Builds the controls for layers: a manager at the root, and below it a selector and a separate
 * button. BuildLayers applies the settings first and then calls BuildSelector, which makes a
 * container, hangs the slider and the wheel in it and stores the parts in the selector's fields.
 * BuildWheel gives BuildWheelCell to the wheel as a function, so a cell's parts exist only after
 * that function has run on an object.
 */
#include "content/layers/layers_button.h"
#include "content/layers/layers_manager.h"
#include "content/layers/layers_selector.h"
#include "content/layers/layers_wheel_cell.h"
#include "content/layers/layers_wheel_scroll_view.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace Layers;

void BuildWheelCell(SceneObject& object) {
    auto& cell = object.Add<LayersWheelCell>();
    cell.animator = object.Add<Animator>();
    cell.contentButton = object.Add<ButtonWidget>();
    cell.inactiveColor = {0.72f, 0.75f, 0.8f, 1};
    cell.message = AddChild<TextWidget>(object, "Name");
    cell.hashTag = AddChild<TextWidget>(object, "Hash", "#");
    cell.groupIcon = AddChild<ImageWidget>(object, "Group");
    cell.lockedIcon = AddChild<ImageWidget>(object, "Locked");
    cell.activeIndicator = AddChild<ImageWidget>(object, "Nearby");

    cell.favoriteButton = AddChild<ButtonWidget>(object, "Favorite");
    SceneObject& favorite = cell.favoriteButton->object();
    cell.favoriteActive = AddChild<ImageWidget>(favorite, "On");
    cell.favoriteInactive = AddChild<ImageWidget>(favorite, "Off");
    // The star answers to the press itself, which therefore never turns into a drag of the wheel.
    SceneObject& press = AddChild<ButtonWidget>(favorite, "Press").object();
    // A click on the inner object is passed on as Click on the outer button, which is the one the
    // cell keeps.
    press.Add<LayersFavoriteClick>().OnClick.Add(*cell.favoriteButton, &ButtonWidget::Click);
}

LayersWheelScrollView& BuildWheel(SceneObject& parent) {
    auto& wheel = AddChild<LayersWheelScrollView>(parent, "Wheel");
    wheel.object().Add<RectWidget>();
    wheel.cell = BuildWheelCell;
    // visibleItems has to be above zero. It is read once here, so changing it later leaves the
    // spacing as it was. Five visible items would give a spacing of 0.2 and a margin of 0.1, half
    // a line.
    wheel.lineSpacing = 1.0f / wheel.visibleItems;
    wheel.margin = wheel.lineSpacing / 2;
    wheel.cellContainer = AddChild<DragWidget>(wheel.object(), "Cells").object();
    wheel.scroller = wheel.cellContainer->Add<Scroller>();
    return wheel;
}

void BuildSelector(SceneObject& layers) {
    auto& selector = AddChild<LayersSelector>(layers, "Selector");
    selector.animator = selector.object().Add<Animator>();
    // The container has to exist before the next steps, because the menu button, the slider and
    // the wheel are all created as its children.
    selector.container = selector.object().CreateChild("Container");
    AddButton(*selector.container, "Menu", selector, &LayersSelector::OnMenuButtonClick);

    SceneObject& slider = selector.container->CreateChild("Slider");
    selector.slider = slider;
    AddButton(slider, "All", selector, &LayersSelector::ShowAllLayers);
    // The text goes on the button's own object, so the sign that hashTag refers to is also the
    // area that takes the click. The layer name below is built the same way.
    selector.hashTag =
        AddButton(slider, "Hash", selector, &LayersSelector::OnHashClicked).object().Add<TextWidget>("#");
    selector.sliderLayerText = AddButton(slider, "Name", selector, &LayersSelector::OnSliderLayerTextClick)
                                   .object()
                                   .Add<TextWidget>();
    selector.groupIcon = AddChild<ImageWidget>(slider, "Group");
    selector.lockedIcon = AddChild<ImageWidget>(slider, "Locked");

    selector.wheelScrollView = BuildWheel(*selector.container);
    // The selector keeps the wheel twice, as the component and as its object, and both have to
    // refer to the same wheel.
    selector.wheel = selector.wheelScrollView->object();
}

}  // namespace

void BuildLayers(Scene& scene, SceneConfig& config) {
    auto& manager = AddChild<LayersManager>(scene.root(), "Layers");
    config.Apply("layers.allGroupsInWheel", manager.allGroupsInWheel);
    config.Apply("layers.allFavoritesInWheel", manager.allFavoritesInWheel);
    config.Apply("layers.groupsAlwaysVisible", manager.groupsAlwaysVisible);
    manager.detailedLogging = config.verbose();

    BuildSelector(manager.object());
    // Off unless asked for: the same swipe steps to the next recording mode, and "Menu" opens the same page.
    AddScriptButton(manager.object(), "Button", &UI::LayersButton::OnClick)
        .object()
        .setActive(config.Value("layers.swipeToManage", false));
}

}  // namespace Vantle::Sections
