#pragma once

#include "engine/renderer.h"

namespace Vantle {

// Dissolves the mesh of its object as the camera comes close. With a material that cannot dissolve, the
// object is switched off instead, and left to the FaderSingleton.
class MakeObjectTransparent : public Component {
public:
    static void ChangeAlpha(Material& material, float alpha);

    float fadeStartDist = 5, fadeEndDist = 3;  // metres
    // The material's values at the near end.
    float endDiffAmt = 1, endDiffDelay = 0, endDiffRamp = 1;
    bool isInTheZone = false;
    bool isDissolveShader = false;

private:
    void WhenStarted() override;
    void EachFrame() override;
    // From 0 at the near end of the zone to 1 at its far end.
    void Dissolve(float share);

    Handle<MeshRenderer> renderer_;
    Color initColor_ = WHITE;
    float initDiffAmt_ = 0, initDiffDelay_ = 0, initDiffRamp_ = 0;
};

// On a look: lets taps pass while a mesh of it has dissolved altogether.
class UntappableWhenDissolved : public Component {
public:
    Handle<MeshRenderer> mesh;

private:
    void LateEachFrame() override;
};

}  // namespace Vantle
