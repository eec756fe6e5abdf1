/*
 * Small behaviours for scene objects. Two set themselves up when started; the third acts only when
 * its Spawn is called.
 */
#include "content/widgets/display_scripts.h"

#include "content/placeables/placeable_object.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace Vantle {

void VantleLabel::WhenStarted() {
    const auto* item = object().component<PlaceableObject>();
    if (!item) return;
    SceneObject& label = object().Instantiate(labelTemplate);
    // The text is read once, so a later change of the item's label does not reach it.
    label.component<TextMesh>()->setText(item->location().label);
    label.setLocalPosition(UP * labelOffset);
}

void ChangeToggleColor::WhenStarted() {
    ToggleWidget& toggle = *Handle<ToggleWidget>(object().component<ToggleWidget>());
    // The colours are set only when the value changes, so until the first switch the toggle keeps
    // those it started with.
    toggle.OnValueChanged.Add(*this, [&toggle](bool on) {
        const Color color = on ? Color(1, 1, 1, 0.75f) : Color(0.5f, 0.5f, 0.5f, 0.25f);
        toggle.setColors({color, color});
    });
}

void SpawnItem::Spawn(const Prototype& prototype) {
    scene().Instantiate(prototype);
}

}  // namespace Vantle
