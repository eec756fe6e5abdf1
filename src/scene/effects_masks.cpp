/*
 * Builds the face mask picker below an overlay object at the scene's root. BuildFaceMasks lists
 * the masks on the overlay, then adds the button and the picker, and AddGrid gives the picker a
 * grid that can be dragged and scrolled. The grid receives BuildCell as a function, so a cell gets
 * its parts when that function runs on an object.
 */
#include "ar/masks/face_mask_button.h"
#include "ar/masks/face_masks_grid.h"
#include "ar/masks/face_masks_picker.h"
#include "scene/effects_section.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

constexpr const char* MASKS[] = {"cat", "crown", "flowers", "fox", "hero", "moustache", "robot", "shades"};
constexpr int GRID_COLUMNS = 4, GRID_LINES_IN_VIEW = 2;
constexpr float GRID_LINE_HEIGHT = 84;  // interface units

void BuildCell(SceneObject& object) {
    object.Add<RectWidget>();
    auto& cell = object.Add<FaceMasksGridCell>();
    cell.button = object.Add<ButtonWidget>();
    cell.icon = object.Add<ImageWidget>();
    cell.highlight = AddChild<ImageWidget>(object, "Highlight");
}

FaceMasksGridView& AddGrid(SceneObject& picker) {
    auto& grid = AddChild<FaceMasksGridView>(picker, "Grid");
    grid.object().Add<DragWidget>();
    grid.object().Add<Scroller>().unitsPerLine = GRID_LINE_HEIGHT;
    grid.cellTemplate = BuildCell;
    grid.columns = GRID_COLUMNS;
    // The spacing is a fraction of the view: two lines in view give 1 / 2 = 0.5, and focus and
    // margin become 0.25, half a line.
    grid.lineSpacing = 1.0f / GRID_LINES_IN_VIEW;
    grid.focus = grid.margin = grid.lineSpacing / 2;
    return grid;
}

}  // namespace

void BuildFaceMasks(Scene& scene, SceneConfig& config) {
    auto& overlay = AddChild<AR::SelfieOverlayManager>(scene.root(), "FaceMasks");
    overlay._debug = config.verbose();
    // The name is a std::string because two C strings cannot be joined with +. "fox" becomes
    // "mask-fox".
    for (const std::string name : MASKS) {
        overlay.faceMasks.push_back({{.shader = "mask", .picture = "mask-" + name}, "mask-" + name});
    }

    AddScriptButton(overlay.object(), "Button", &FaceMaskButton::OnClicked).object().Add<Animator>();
    auto& picker = AddChild<FaceMasksPicker>(overlay.object(), "Picker");
    picker.object().Add<Animator>();
    picker.faceMasksGridView = AddGrid(picker.object());
    AddScriptButton(picker.object(), "Remove", &FaceMasksPickerRemoveButton::OnClick);
    AddScriptButton(picker.object(), "TapZone", &FaceTapZone::OnTapped);
}

}  // namespace Vantle::Sections
