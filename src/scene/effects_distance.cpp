#include "ar/camera_manager.h"
#include "content/effects/alien_move.h"
#include "content/effects/fader_singleton.h"
#include "content/effects/hide_on_contact_with_camera.h"
#include "content/effects/hide_outside_range.h"
#include "content/effects/make_object_transparent.h"
#include "content/effects/sight_effects.h"
#include "content/pois/point_of_interest_source.h"
#include "content/previews/load_texture_to_mesh.h"
#include "content/spots/spot_tracker.h"
#include "content/targets/moving_target_tracker.h"
#include "content/widgets/display_scripts.h"
#include "platform/ar_session.h"
#include "scene/effects_section.h"
#include "scene/looks.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

// Metres.
constexpr float BODY_SIZE = 2;
// In sight it is scaled by half its distance, and then fills about half the screen's width.
constexpr float SEED_SIZE = 0.6f;
constexpr float FIGURE_SIZE = 1.8f;
constexpr float WANDER_RADIUS = 3;
constexpr Vec3 SIGHT_HALF_EXTENTS{1.5f, 1.5f, 30};

Material Shell(Vec3 glow) {
    return {.shader = "glass", .colors = {{"_Color", {1, 1, 1, 0.12f}}, {"_EmissionColor", Color(glow, 1)}}};
}

MeshRenderer& AddPreview(SceneObject& look, Material material, float size) {
    MeshRenderer& mesh = AddMesh(look, "Image", "sphere", std::move(material), size);
    mesh.object().Add<LoadTextureToMesh>().scaleToSquare = true;
    return mesh;
}

TextMesh& AddLabel(SceneObject& parent, std::string name, float height) {
    auto& label = AddChild<TextMesh>(parent, std::move(name));
    label.object().setLocalPosition(UP * height);
    return label;
}

void AddDissolvingParts(SceneObject& look) {
    const Material mist{
        .shader = "dissolve",
        .floats = {{"_DissolveAmount", 0}, {"_DissolveDelay", 0.6f}, {"_DissolveRampUp", 0.3f}},
        .colors = {{"_Color", WHITE}}};
    MeshRenderer& mesh = AddPreview(look, mist, BODY_SIZE);
    mesh.object().Add<MakeObjectTransparent>();
    look.Add<UntappableWhenDissolved>().mesh = mesh;
}

// The shell is on the look's own object, so that the collider goes off with it.
void AddShyParts(SceneObject& look) {
    look.setLocalScale(Vec3(BODY_SIZE));
    look.Add<MeshRenderer>("sphere", std::vector{Shell({1, 0.45f, 0.65f})});
    look.Add<MakeObjectTransparent>();
    AddPreview(look, {.shader = "picture"}, 0.85f);
}

void AddGrowingParts(SceneObject& look) {
    look.component<Collider>()->isTrigger = true;
    AddMesh(look, "Outer", "sphere", Shell({1, 0.8f, 0.3f}), SEED_SIZE);
    AddPreview(look, {.shader = "picture"}, 0.85f * SEED_SIZE);
    look.Add<ScaleObject>();
    TextMesh& label = AddLabel(look, "Distance", 0.55f * SEED_SIZE);
    label.object().setActive(false);
    look.Add<DisplayDistance>().distanceLabel = label;
}

void AddWandererParts(SceneObject& look) {
    // Items stand at eye height, and a figure belongs on the ground.
    constexpr float HEIGHT = FIGURE_SIZE / 2 - EYE_HEIGHT;
    look.setLocalPosition(UP * HEIGHT);
    SceneObject& body = look.CreateChild("Body");
    body.Add<Locations::HideOnContactWithCamera>();
    MeshRenderer& figure =
        AddMesh(body, "Figure", "quad", {.shader = "figure", .picture = "wanderer"}, FIGURE_SIZE);

    auto& wander = look.Add<AlienMove>();
    wander.m_TopLeftBound = {-WANDER_RADIUS, HEIGHT, WANDER_RADIUS};
    wander.m_BottomRightBound = {WANDER_RADIUS, HEIGHT, -WANDER_RADIUS};
    wander.m_Animator = figure.object().Add<Animator>();
}

// It is no trigger itself, so it is tested only against the few looks that are.
void AddSight(SceneObject& camera) {
    auto& sight = AddChild<Collider>(camera, "Sight");
    sight.object().tag = CAMERA_SIGHT_TAG;
    sight.shape = Collider::Shape::Box;
    sight.halfExtents = SIGHT_HALF_EXTENTS;
    sight.center = FORWARD * SIGHT_HALF_EXTENTS.z;
    sight.roams = true;
}

Prototype ItemScripts(SceneConfig& config) {
    return [showLabels = config.Value("effects.showLabels", false),
            showDistances = config.Value("effects.showDistances", false)](SceneObject& item) {
        auto& range = item.Add<HideOutsideRange>();
        range.showDistance = showDistances;
        if (showDistances) range.distanceDisplay = AddLabel(item, "Distance", -BODY_SIZE);
        if (!showLabels) return;
        auto& label = item.Add<VantleLabel>();
        label.labelOffset = 0.6f * BODY_SIZE;
        label.labelTemplate = [](SceneObject& object) {
            object.setName("Label");
            object.Add<TextMesh>();
        };
    };
}

}  // namespace

RepresentationPrototype MakeWandererLook() {
    return MakeLook("wanderer", FIGURE_SIZE / 2, AddWandererParts);
}

void BuildDistanceEffects(Scene& scene, SceneConfig& config) {
    AddChild<FaderSingleton>(scene.root(), "Fader");
    const auto& cameras = *scene.Get("Cameras").component<UI::CameraManager>();
    AddSight(cameras.arCamera->object());
    AddSight(cameras.devCamera->object());

    RegisterLook(scene, MakeLook("dissolving", BODY_SIZE / 2, AddDissolvingParts));
    RegisterLook(scene, MakeLook("shy", 0.5f, AddShyParts));
    RegisterLook(scene, MakeLook("growing", SEED_SIZE / 2, AddGrowingParts));
    RegisterLook(scene, MakeWandererLook());

    const auto extend = [scripts = ItemScripts(config)](auto& prototypes) {
        for (auto& prototype : prototypes) prototype.Extend(scripts);
    };
    extend(scene.Get("Spots").component<SpotTracker>()->spotPrototypes);
    extend(scene.Get("PointsOfInterest").component<Tracking::PointOfInterestSource>()->poiTypes);
    extend(scene.Get("MovingTargets").component<Tracking::MovingTargetTracker>()->movingTargetTypes);
}

}  // namespace Vantle::Sections
