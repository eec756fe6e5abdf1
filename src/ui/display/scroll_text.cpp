/*
 * Moves a label to the left every frame and sets it back by one text width at a time, while a
 * clone created as its child trails exactly that width behind. FollowLabel refreshes the clone
 * whenever the text or its measured width changes.
 */
#include "ui/display/scroll_text.h"

#include <cmath>

#include "engine/scene.h"

using namespace Vantle;

void ScrollText::WhenWoken() {
    SceneObject& clone = text->object().CreateChild("Clone");
    clone.Add<RectWidget>().SetAnchors({1, 0.5f}, {1, 0.5f});
    cloneText = clone.Add<TextWidget>();
    FollowLabel();
}

void ScrollText::WhenStarted() {
    startPosition = text->object().localPosition();
}

void ScrollText::EachFrame() {
    // The view measures a text only once it has drawn it, and again whenever it changes.
    if (width != text->preferredWidth || cloneText->text() != text->text()) FollowLabel();
    if (!canScroll || width <= 0) return;
    // With a width of 300, a position of 305 becomes 5, which puts the label where its clone would
    // have stood.
    scrollPosition = std::fmod(scrollPosition, width);
    text->object().setLocalPosition({-scrollPosition, startPosition.y, startPosition.z});
    scrollPosition += scrollSpeed * 20 * scene().frameSeconds();
}

void ScrollText::FollowLabel() {
    width = text->preferredWidth;
    cloneText->setText(text->text());
    cloneText->setColor(text->color());
    cloneText->object().setLocalPosition({width, 0, text->object().localPosition().z});
}
