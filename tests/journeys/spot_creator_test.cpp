/*
 * Checks that the buttons of the spot creator slide its pages forward and back.
 */
#include "desktop_support/journey.h"

namespace Vantle::Testing {
namespace {

using SpotCreator = Journey;

TEST_F(SpotCreator, ItsButtonsSlideFromPageToPage) {
    config["dialogs"]["spotCreator"] = true;
    LaunchSignedIn();
    const std::string pages = "SpotCreator (Landscape)/Pages/";
    // The reference point: after each slide the incoming page's button must rest exactly here.
    const QPoint inView = CenterOf(pages + "Page0/Next");
    Click(pages + "Page0/Next");
    EXPECT_EQ(CenterOf(pages + "Page1/Next"), inView);
    Screenshot("spot-creator");
    Click(pages + "Page1/Back");
    EXPECT_EQ(CenterOf(pages + "Page0/Next"), inView);
}

}  // namespace
}  // namespace Vantle::Testing
