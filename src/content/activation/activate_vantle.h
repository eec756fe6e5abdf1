#pragma once

#include <string>

#include "content/placeables/placeable_object.h"

namespace Vantle {

inline constexpr auto CLICKABLE_LAYER = "Clickable";
inline constexpr auto PLACED_OBJECT_TAG = "PlacedObj";

// Opens the web editor of a placed item.
class ActivateVantle : public Component {
public:
    void Activate(PlaceableObject& item) { ShowDialog(item); }
    // With `animate`, a look that can play "Select" does so first.
    void Activate(PlaceableObject& item, bool animate);
    void ShowDialog(PlaceableObject& item);
    Routine ShowDialogDelayed(Handle<PlaceableObject> item, float seconds);

    std::string placedObjTag;
    Event<PlaceableObject&> OnShowEditor;
    bool interactable = true;

protected:
    static bool CoveredByPageOrDialog();
    // The item that the collider belongs to, if it has the tag.
    PlaceableObject* ItemOf(const Collider& collider) const;
};

}  // namespace Vantle
