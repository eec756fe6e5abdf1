#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/widgets.h"

namespace Vantle::UI {

// Names the placed item in the centre of the view.
class ItemTitle : public Component {
public:
    static inline Handle<ItemTitle> instance;

    void CheckViewTarget();
    void ActivateTitle();
    void DeactivateTitle();
    void HideImmediately();

    Handle<Animator> animator;
    Handle<TextWidget> text;
    std::string layerMask = "Clickable";
    float maxDistance = Physics::UNLIMITED;
    bool loop = true;
    Vec3 boxCenter{0.5f, 0.5f, 0};  // a viewport point
    Vec3 boxSize{2, 3, 1};          // half extents

private:
    void WhenWoken() override;
    void WhenStarted() override;
    Routine Scan();
    void Schedule(double seconds, void (ItemTitle::*call)());
    void SetVisible(bool visible);

    std::vector<RoutineHandle> scheduled_;
};

}  // namespace Vantle::UI
