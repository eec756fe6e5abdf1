/*
 * Makes an object vanish near the camera in one of two ways, chosen at start by whether its
 * material has a dissolve amount. A dissolving material is blended between its starting values and
 * the end values by distance. Any other object is switched off whole and handed to the
 * FaderSingleton, which brings it back.
 */
#include "content/effects/make_object_transparent.h"

#include <cmath>

#include "content/activation/activate_vantle.h"
#include "content/effects/fader_singleton.h"

namespace Vantle {
namespace {

constexpr auto COLOR = "_Color", AMOUNT = "_DissolveAmount", DELAY = "_DissolveDelay",
               RAMP = "_DissolveRampUp";

float FloatOf(const Material& material, std::string_view name) {
    const auto found = material.floats.find(name);
    return found != material.floats.end() ? found->second : 0;
}

}  // namespace

void MakeObjectTransparent::ChangeAlpha(Material& material, float alpha) {
    // A material without this colour starts from white; one that has it keeps its red, green and
    // blue.
    material.colors.try_emplace(COLOR, WHITE).first->second.a = alpha;
}

void MakeObjectTransparent::WhenStarted() {
    renderer_ = object().component<MeshRenderer>();
    isDissolveShader =
        renderer_ && !renderer_->materials().empty() && renderer_->material().floats.contains(AMOUNT);
    if (!isDissolveShader) {
        // Replaces the set distance, so that the object goes off and comes back at the same limit.
        // The singleton must have woken by now.
        fadeEndDist = FaderSingleton::Instance->reactivateDist;
        return;
    }
    const Material& material = renderer_->material();
    if (material.colors.contains(COLOR)) initColor_ = material.colors.at(COLOR);
    initDiffAmt_ = FloatOf(material, AMOUNT);
    initDiffDelay_ = FloatOf(material, DELAY);
    initDiffRamp_ = FloatOf(material, RAMP);
}

void MakeObjectTransparent::EachFrame() {
    const float distance = DistanceFromCameraCenter(object());
    if (distance < fadeEndDist && !isDissolveShader) {
        // Must come before the hand-over, because addDeactivated ignores an object that is still
        // active.
        object().setActive(false);
        FaderSingleton::Instance->addDeactivated(object());
    } else if (distance < fadeEndDist) {
        // Also for a camera that never crossed the zone, which could else leave it dissolved for good.
        isInTheZone = true;
        renderer_->SetFloat(AMOUNT, endDiffAmt);
        renderer_->SetFloat(DELAY, endDiffDelay);
    } else if (distance <= fadeStartDist) {
        isInTheZone = true;
        const float width = fadeStartDist - fadeEndDist;
        // With a zone from 3 to 5 m, a distance of 4 gives a share of 0.5, halfway between the end
        // and the starting values. A zone without width counts as its far end, which avoids
        // dividing by zero.
        Dissolve(width > 0 ? (distance - fadeEndDist) / width : 1);
    } else if (std::exchange(isInTheZone, false)) {
        // Restores the starting values once on leaving the zone; the cleared flag then spares the
        // material further writes.
        Dissolve(1);
    }
}

void MakeObjectTransparent::Dissolve(float share) {
    if (!isDissolveShader) return;
    renderer_->SetColor(COLOR, initColor_);
    renderer_->SetFloat(AMOUNT, std::lerp(endDiffAmt, initDiffAmt_, share));
    renderer_->SetFloat(DELAY, std::lerp(endDiffDelay, initDiffDelay_, share));
    renderer_->SetFloat(RAMP, std::lerp(endDiffRamp, initDiffRamp_, share));
}

void UntappableWhenDissolved::LateEachFrame() {
    // A material that lacks the amount reads as 0 and so stays clickable. At 0.99 the object still
    // takes taps, at 1 it does not.
    object().layer = FloatOf(mesh->material(), AMOUNT) < 1 ? CLICKABLE_LAYER : "";
}

}  // namespace Vantle
