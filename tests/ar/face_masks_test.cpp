/*
 * Checks the face masks from the button and the picker down to the materials on the tracked faces.
 * The selfie tests sign in, swap to the front camera and click through the picker, while
 * SelfieOverlayManager applies the choice. The remaining tests look at the order of the masks and
 * at the scrolling grid without a selfie.
 */
#include "ar/masks/face_masks_grid.h"
#include "ar/masks/face_masks_picker.h"
#include "support/app_test.h"
#include "ui/user_interface_manager.h"

namespace Vantle::Testing {
namespace {

using AR::SelfieOverlayManager;
using testing::ElementsAre;

class FaceMasksTest : public AppTest {
protected:
    // The device and its faces have to be set before the launch. SwapCamera then turns to the
    // selfie camera, and a second call turns back.
    void TakeASelfie(RuntimePlatform device) {
        platform.device.facts.platform = device;
        platform.arSession.facesInView = {{"first"}, {"second"}};
        LaunchSignedIn();
        SwapCamera();
    }
    void SwapCamera() {
        UI::UserInterfaceManager::instance->SwapCamera();
        Run(0.1);
    }
    // Gives one entry per tracked face, in the order of the manager's map. A face without
    // materials counts as "none", so an empty list means that no face is tracked at all.
    static std::vector<std::string> WornMasks() {
        std::vector<std::string> masks;
        for (const auto& [id, face] : SelfieOverlayManager::instance->faces) {
            const auto& materials = face->object().component<MeshRenderer>()->materials();
            masks.push_back(materials.empty() ? "none" : materials.front().picture);
        }
        return masks;
    }
    bool ButtonShown() const { return Get<Animator>("FaceMasks/Button").GetBool("Shown"); }
    bool PickerOpen() const { return Get<Animator>("FaceMasks/Picker").GetBool("Open"); }
    // Searches by index because a cell's place in the hierarchy need not match the mask it shows.
    // A missing cell gives a path that no object is expected to have.
    std::string CellOf(int index) const {
        for (const auto* cell : scene->Get("FaceMasks").FindAllInChildren<UI::FaceMasksGridCell>()) {
            if (cell->index() == index) return cell->object().path();
        }
        return "nowhere";
    }
};

TEST_F(FaceMasksTest, AChosenMaskGoesOnTheFacesTrackedAtThatMoment) {
    TakeASelfie(RuntimePlatform::IPhone);
    ASSERT_TRUE(ButtonShown());
    Click("FaceMasks/Button");
    EXPECT_TRUE(PickerOpen());
    Click(CellOf(1));
    EXPECT_THAT(WornMasks(), ElementsAre("mask-crown", "mask-crown"));

    // One face stays, one leaves and one arrives. The newcomer gets no mask, since a choice
    // applies to the faces tracked when it is made.
    platform.arSession.facesInView = {{"second"}, {"third"}};
    Step();
    // Both indices lie outside the eight masks, and selecting them must leave the worn masks
    // alone.
    for (const int index : {-2, 8}) SelfieOverlayManager::instance->SelectFaceMask(index);
    EXPECT_THAT(WornMasks(), ElementsAre("mask-crown", "none"));

    Click("FaceMasks/Picker/Remove");
    EXPECT_THAT(WornMasks(), ElementsAre("none", "none"));
    Click(CellOf(7));
    EXPECT_THAT(WornMasks(), ElementsAre("mask-shades", "mask-shades"));

    Click("FaceMasks/Picker/TapZone");
    EXPECT_FALSE(PickerOpen());
    SwapCamera();
    EXPECT_FALSE(ButtonShown());
    EXPECT_THAT(WornMasks(), ElementsAre());
}

TEST_F(FaceMasksTest, AndroidNeverShowsTheButton) {
    TakeASelfie(RuntimePlatform::Android);
    // Makes sure that the selfie camera really is on, as the button would be hidden without it
    // anyway.
    ASSERT_EQ(platform.arSession.facing(), ArSession::Facing::User);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(FaceMasksTest, MasksAreSortedByTheirIcons) {
    Launch();
    auto& overlay =
        *scene
             ->Instantiate([](SceneObject& object) {
                 // The mixed case matters: sorted by character code, "B" (66) would come before
                 // "a" (97), so the expected order shows that case is ignored.
                 object.Add<SelfieOverlayManager>().faceMasks = {{.icon = "B"}, {.icon = "a"}, {.icon = "c"}};
             })
             .component<SelfieOverlayManager>();
    const auto icon = [](const char* name) { return testing::Field(&AR::FaceMask::icon, name); };
    EXPECT_THAT(overlay.faceMasks, ElementsAre(icon("a"), icon("B"), icon("c")));
}

TEST_F(FaceMasksTest, TheGridScrollsToACellAndHighlightsIt) {
    Launch();
    // Forty masks make more rows than fit on show, so the grid has to scroll. The picker must be
    // filled again after the list has changed.
    SelfieOverlayManager::instance->faceMasks.resize(40);
    UI::FaceMasksPicker::instance->PopulateFaceMasks();
    auto& grid = *UI::FaceMasksGridView::instance;
    const auto highlight = [&](int index) {
        return Get<ImageWidget>(CellOf(index) + "/Highlight").color().a;
    };

    grid.JumpTo(13);
    // The anchors fit four columns. Cell 13 is in row 3, column 1, so its right edge is at 2/4,
    // and the jump puts its row at the top.
    EXPECT_EQ(Get<RectWidget>(CellOf(13)).anchorMax(), Vec2(0.5f, 1));
    EXPECT_EQ(highlight(13), 1);
    EXPECT_EQ(highlight(12), 0);

    grid.ScrollTo(28);
    Run(1.1);
    // Cell 28 is in row 7, column 0, with its right edge at 1/4. Forty cells end at row 9, so with
    // four rows on show row 6 is at the top and row 7 sits at 0.75.
    EXPECT_EQ(Get<RectWidget>(CellOf(28)).anchorMax(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(highlight(28), 1);
}

}  // namespace
}  // namespace Vantle::Testing
