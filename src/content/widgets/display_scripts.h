#pragma once

#include "engine/scene_object.h"

namespace Vantle {

// On an item: puts the name that it has at start above it.
class VantleLabel : public Component {
public:
    Prototype labelTemplate;  // with a TextMesh
    float labelOffset = 0;    // metres

private:
    void WhenStarted() override;
};

// Dims the toggle of its object when that is switched off.
class ChangeToggleColor : public Component {
private:
    void WhenStarted() override;
};

// For a control that puts something into the scene.
class SpawnItem : public Component {
public:
    void Spawn(const Prototype& prototype);
};

}  // namespace Vantle
