#pragma once

#include "engine/animator.h"
#include "engine/scene_object.h"
#include "engine/widgets.h"

// A row of content pages that gains a page whenever it moves forward.
class SwipePage : public Vantle::Component {
public:
    void SwipeLeft();   // forward
    void SwipeRight();  // back
    // Forward from the first page and back from the last. In between it does nothing.
    void Swipe();
    // Jumps to the first page.
    void Reset();
    void AddPage();

    Vantle::Handle<Vantle::Animator> pageController;
    Vantle::Handle<Vantle::RectWidget> pageHolderTransform;
    Vantle::Prototype contentPagePrototype;  // has to add a RectWidget
    int maxPageNum = 2;
    int finalPageNum = 0;  // the index of the latest clone
    float currentPage = 0, targetPage = 0;
    bool canLerp = false;

private:
    void EachFrame() override;
    void SlideBy(float pages);

    float t = 0;  // seconds since the slide began
};
