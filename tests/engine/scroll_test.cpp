/*
 * Checks the list that shows items in recycled cells and the scroller that moves it. The cells
 * record which letter they were given and where they stand, so the visible part of a list can be
 * read back as a string. Drags are raised on the widget directly, frame by frame, and the scroller
 * turns them into positions counted in lines. Tests then look at the resting position and at the
 * indices that were reported as selected.
 */
#include "engine/scroll/scroll_view.h"
#include "engine/scroll/scroller.h"
#include "engine/widgets.h"
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

struct Tally {
    int fills = 0;
};

struct LetterCell : ScrollCell<char, Tally> {
    void UpdateContent(const char& item) override {
        letter = item;
        // The context is shared by all cells of a view, so this counts fills across the whole
        // list.
        ++context().fills;
    }
    void UpdatePosition(float position) override { along = position; }

    char letter = 0;
    float along = 0;
};

struct LetterView : ScrollView<char, Tally> {
    void Show(std::string_view letters) { SetItems({letters.begin(), letters.end()}); }
    const Prototype& cellPrototype() const override { return cell; }

    // In reading order.
    std::string Visible() const {
        auto cells = object().FindAllInChildren<LetterCell>();
        // Children need not stand in reading order, so the cells are sorted by line and then by
        // column.
        std::ranges::sort(cells, {}, [](auto* shown) { return std::pair(shown->along, shown->column()); });
        std::string letters;
        for (const auto* shown : cells) letters += shown->letter;
        return letters;
    }

    Prototype cell = [](SceneObject& object) { object.Add<LetterCell>(); };
};

struct ScrollTest : SceneTest {
    ScrollTest() {
        scroller.setTotalCount(8);
        scroller.OnIndexSelected.Add(*this, [this](int index) { selected.push_back(index); });
        scene->Begin();
        Step();
    }

    // Moves a finger up by so many lines and leaves it there.
    void Drag(float lines, int frames) {
        drag.OnDragBegan.Raise();
        for (int frame = 1; frame <= frames; ++frame) {
            // The offset is measured from where the finger went down, not from the last frame: 1.4
            // lines in 10 frames begin with 0.14 and end with 1.4.
            drag.OnDragged.Raise({0, lines * scroller.unitsPerLine * frame / frames});
            Step();
        }
    }
    void Release(double restSeconds) {
        // Resting with the finger down takes the speed out of the drag. With 0 seconds the release
        // keeps it and becomes a fling.
        Run(restSeconds);
        drag.OnDragEnded.Raise();
        Run(0.5);
    }

    // The order of these members matters: drag and scroller are added to the object that view
    // creates.
    LetterView& view = scene->root().CreateChild("List").Add<LetterView>();
    DragWidget& drag = view.object().Add<DragWidget>();
    Scroller& scroller = view.object().Add<Scroller>();
    std::vector<int> selected;
};

TEST_F(ScrollTest, AListEndsOrLoops) {
    view.Show("abcdefgh");
    // About two and a half lines fit on either side of the position. Without a loop the places
    // beyond an end stay empty, so 0 shows abc. With one, positions wrap at 8: -9 is the same as 7
    // and puts h in the middle of fghab.
    const struct {
        bool loop;
        float position;
        const char* visible;
    } cases[] = {{false, 0, "abc"},  {false, 3.2f, "bcdef"}, {false, 7, "fgh"},     {false, 2.5f, "abcdef"},
                 {true, 0, "ghabc"}, {true, -9, "fghab"},    {true, 16.9f, "habcd"}};
    for (const auto& [loop, position, visible] : cases) {
        view.loop = loop;
        view.SetScrollPosition(position);
        EXPECT_EQ(view.Visible(), visible) << position;
    }
    view.Show("");
    EXPECT_EQ(view.Visible(), "");
}

TEST_F(ScrollTest, ScrollingFillsOnlyTheCellsThatComeIn) {
    view.Show(std::string(1000, 'x'));
    view.SetScrollPosition(10);
    const int before = view.context().fills;
    // Thirty small moves lead from 10 to 13. Just three lines come into view, so three cells are
    // filled and the others only move.
    for (int step = 1; step <= 30; ++step) view.SetScrollPosition(10 + step / 10.0f);
    EXPECT_EQ(view.context().fills - before, 3);
    EXPECT_LE(view.object().childCount(), 6);
}

TEST_F(ScrollTest, AGridFillsItsRowsAndAlignsThem) {
    view.columns = 3;
    view.lineSpacing = 0.5f;
    view.focus = 0.25f;
    view.Show("abcdefghijk");
    // Eleven letters in three columns need four lines, the last of them with j and k only.
    EXPECT_EQ(view.lineCount(), 4);
    EXPECT_EQ(view.Visible(), "abcdef");
    // An alignment of 1 puts the letter's line at the end of the view, and 0 puts it at the start:
    // letter 4 is e, so the line def comes first.
    view.SetScrollPosition(view.ScrollPositionOf(10, 1));
    EXPECT_EQ(view.Visible(), "ghijk");
    view.SetScrollPosition(view.ScrollPositionOf(4, 0));
    EXPECT_EQ(view.Visible(), "defghi");
}

TEST_F(ScrollTest, AReleaseSnapsAndAFlingCarriesOn) {
    Drag(1.4f, 10);
    EXPECT_TRUE(selected.empty());
    Release(0.4);
    EXPECT_EQ(scroller.position(), 1);

    // From 1 the finger alone reaches 2.4, which would snap to 2. Ending at 3 or beyond shows that
    // the speed of the drag carried on.
    Drag(1.4f, 4);
    Release(0);
    EXPECT_GE(scroller.position(), 3);
    EXPECT_THAT(selected, ElementsAre(1, scroller.position()));
}

TEST_F(ScrollTest, BeyondAnEndItSpringsBackOrComesRound) {
    Drag(-3, 10);
    // The finger has moved by three lines, but beyond the end the list follows by less than half
    // of that.
    EXPECT_THAT(scroller.position(), testing::AllOf(testing::Lt(0), testing::Gt(-1.5)));
    Release(0.4);
    EXPECT_EQ(scroller.position(), 0);

    scroller.movement = Scroller::Movement::Unrestricted;
    Drag(-3, 10);
    Release(0.4);
    EXPECT_EQ(scroller.position(), 5);
    EXPECT_THAT(selected, ElementsAre(0, 5));
}

TEST_F(ScrollTest, AGlideEasesOutTheShorterWayAndSurvivesALongerList) {
    scroller.movement = Scroller::Movement::Unrestricted;
    scroller.ScrollTo(6, 0.4f);
    Step(0.2);
    // The shorter way from 0 to 6 among eight lines goes back by 2. Half the time is over, and
    // easing out leaves an eighth of the way: 1 - 0.5 cubed = 0.875.
    EXPECT_NEAR(scroller.position(), -2 * 0.875, 1e-4);
    scroller.setTotalCount(11);
    Run(0.3);
    EXPECT_EQ(scroller.position(), 6);
    EXPECT_FALSE(scroller.moving());
}

TEST_F(ScrollTest, AGlideAcrossTheSeamKeepsItsLineWhenTheListStopsLooping) {
    scroller.movement = Scroller::Movement::Unrestricted;
    scroller.ScrollTo(7, 0);
    // The shorter way from 7 to 1 leads over the seam. When looping stops midway and only five
    // lines are left, the glide must still end on 1 and not at an end of the list.
    scroller.ScrollTo(1, 0.4f);
    Step(0.1);
    scroller.movement = Scroller::Movement::Elastic;
    scroller.setTotalCount(5);
    Run(0.5);
    EXPECT_EQ(scroller.position(), 1);
}

}  // namespace
}  // namespace Vantle::Testing
