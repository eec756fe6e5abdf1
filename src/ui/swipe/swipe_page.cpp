/*
 * Slides along a row of pages and clones one more page for each step forward. SwipeLeft and
 * SwipeRight move the target, and EachFrame brings the row there. Page numbers are fractional
 * because currentPage passes between two pages during a slide.
 */
#include "ui/swipe/swipe_page.h"

#include "engine/scene.h"
#include "ui/swipe/paging.h"

using namespace Vantle;

void SwipePage::SwipeLeft() {
    if (targetPage >= static_cast<float>(maxPageNum)) return;
    SlideBy(1);
    AddPage();
}

void SwipePage::SwipeRight() {
    if (targetPage > 0) SlideBy(-1);
}

void SwipePage::Swipe() {
    if (targetPage == 0) {
        SwipeLeft();
    } else if (targetPage == static_cast<float>(maxPageNum)) {
        SwipeRight();
    }
}

void SwipePage::Reset() {
    // A slide under way ends in the next frame, as both values are now equal.
    currentPage = targetPage = 0;
    UI::ShowRowAt(*pageHolderTransform, 0);
}

void SwipePage::AddPage() {
    // Counted up before use, so the first clone gets index 1 and anchors from 1 to 2, one page
    // width right of page 0.
    const auto index = static_cast<float>(++finalPageNum);
    SceneObject& page = pageHolderTransform->object().Instantiate(contentPagePrototype);
    page.component<RectWidget>()->SetAnchors({index, 0}, {index + 1, 1});
}

void SwipePage::SlideBy(float pages) {
    t = 0;
    canLerp = true;
    targetPage += pages;
}

void SwipePage::EachFrame() {
    if (!canLerp) return;
    t += scene().frameSeconds();
    currentPage = UI::SlideToward(currentPage, targetPage, t);
    UI::ShowRowAt(*pageHolderTransform, currentPage);
    canLerp = currentPage != targetPage;
}
