/*
 * Checks an atlas that packs pictures into one texture, the motion of an animated look, and
 * synthesized sounds. The atlas tests use plain pictures whose colour encodes a number, and read
 * it back from the texture to see whose picture a cell holds. Times are passed in as numbers, so
 * nothing here waits.
 */
#include <gtest/gtest.h>

#include "adapters/sound_synthesis.h"
#include "view/world/look_motion.h"
#include "view/world/picture_atlas.h"

namespace Vantle::Desktop {
namespace {

// Red takes the low byte and green the next: 1000 becomes 232 and 3, and NumberAt gets it back as
// 232 + 256 * 3.
SharedPicture Plain(int number) {
    return PictureOf(std::make_shared<Bitmap>(
        4, 4, Pixel{static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8), 7}));
}

// The number of the plain picture in that cell.
int NumberAt(const PictureAtlas& atlas, const Area& cell) {
    // Cells are given as fractions of the atlas. The middle of the cell is read, well away from
    // its neighbours.
    const auto x = static_cast<int>((cell.x + cell.width / 2) * static_cast<float>(atlas.size().width()));
    const auto y = static_cast<int>((cell.y + cell.height / 2) * static_cast<float>(atlas.size().height()));
    const Pixel pixel =
        reinterpret_cast<const Pixel*>(atlas.textureData().constData())[y * atlas.size().width() + x];
    return pixel.r + 256 * pixel.g;
}

TEST(PictureAtlas, ACrowdGetsSmallerCellsAndNobodyAnothersPicture) {
    PictureAtlas atlas;
    // Each crowd is destroyed before the next, which is then likely to get its addresses.
    for (int first = 0; first < 3000; first += 1000) {
        std::vector<SharedPicture> crowd;
        std::vector<Area> cells;
        atlas.BeginFrame(1000);
        for (int number = first; number < first + 1000; ++number) {
            cells.push_back(atlas.Place(crowd.emplace_back(Plain(number)), 500).value());
        }
        EXPECT_TRUE(atlas.EndFrame());
        // Every picture asks for 500, yet the first cell is over ten times as wide as the last.
        // When room gets short, cells shrink, and Place still returns one.
        EXPECT_GT(cells.front().width, 10 * cells.back().width);
        // Numbers run on from crowd to crowd, so a picture left over from an earlier crowd would
        // read as a lower number.
        for (int index = 0; index < 1000; ++index) ASSERT_EQ(NumberAt(atlas, cells[index]), first + index);
    }
}

TEST(PictureAtlas, APictureKeepsItsOldCellUntilThereIsTimeToPaintABetterOne) {
    PictureAtlas atlas;
    const SharedPicture picture = Plain(1);
    atlas.BeginFrame(1);
    const Area small = atlas.Place(picture, 10).value();
    // The frame's allowance of 1 went to the first Place. The larger request gets the old cell,
    // and EndFrame returns false because a better one is still owed.
    EXPECT_EQ(atlas.Place(picture, 200), small);
    EXPECT_FALSE(atlas.EndFrame());

    atlas.BeginFrame(1);
    EXPECT_GT(atlas.Place(picture, 200)->width, small.width);
    EXPECT_TRUE(atlas.EndFrame());
}

TEST(LookMotion, PlaysEachTriggerOnceAndStaysHidden) {
    Animator animator("Intro");
    LookMotion motion;
    motion.Follow(animator, 0);
    EXPECT_LT(motion.At(0.05).scale, 0.6);
    motion.Follow(animator, 1);
    EXPECT_FALSE(motion.At(1).moving);

    // The second round shows that a used trigger can be set again and plays again.
    for (const double seconds : {2.0, 3.0}) {
        animator.SetTrigger("Select");
        motion.Follow(animator, seconds);
        EXPECT_GT(motion.At(seconds + 0.2).scale, 1.1);
    }
    animator.SetTrigger("Hide");
    motion.Follow(animator, 4);
    EXPECT_EQ(motion.At(4.1).opacity, 1);
    // Long after the fade the look must still be invisible, not back at its resting state.
    EXPECT_EQ(motion.At(60).opacity, 0);
}

TEST(Sounds, EachIsAudibleAndNeitherClipsNorClicks) {
    for (const auto* name :
         {"place", "beam-place", "beam-send", "beam-arrive", "location-update", "location-send"}) {
        const std::vector<std::int16_t> samples = SynthesizeSound(name);
        // A twentieth of the sample rate is 50 milliseconds of sound.
        ASSERT_GT(samples.size(), SOUND_SAMPLE_RATE / 20) << name;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest, 3000) << name;
        // Compared as int, because the negation of -32768 does not fit into 16 bits.
        EXPECT_LT(std::max<int>(highest, -lowest), 32000) << name;
        // A sound that starts or stops far from zero makes an audible jump.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50) << name;
    }
    EXPECT_TRUE(SynthesizeSound("no such sound").empty());
}

}  // namespace
}  // namespace Vantle::Desktop
