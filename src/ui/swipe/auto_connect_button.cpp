/*
 * Makes a click on its button turn the surrounding SwipePage.
 */
#include "ui/swipe/auto_connect_button.h"

#include "ui/swipe/swipe_page.h"

using namespace Vantle;

void AutoConnectButton::WhenStarted() {
    object().component<ButtonWidget>()->OnClick.Add(*this, &AutoConnectButton::SwipeOnClick);
}

void AutoConnectButton::SwipeOnClick() {
    // Looked up at each click; the button has to sit below a SwipePage.
    const Handle<SwipePage> pages = object().FindInParents<SwipePage>();
    if (SwipeLeft) {
        pages->SwipeLeft();
    } else {
        pages->SwipeRight();
    }
}
