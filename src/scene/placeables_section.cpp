/*
 * Builds what placed items need: a manager for looks, a manager for items with two queues, and a
 * tracker for spots. A look comes from MakeLook together with a function that adds its parts, and
 * is then registered under its id. The spot source lives on the tracker's object but is also
 * listed among the item manager's sources, which is how the two are joined.
 */
#include "content/placeables/placeables_manager.h"
#include "content/previews/load_preview_to_placeable.h"
#include "content/previews/load_texture_to_mesh.h"
#include "content/spots/spot_outbox.h"
#include "content/spots/spot_source.h"
#include "content/spots/spot_tracker.h"
#include "scene/looks.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

constexpr float LOOK_SIZE = 2;  // metres

Material Glass(float opacity) {
    return {.shader = "glass",
            .colors = {{"_Color", {1, 1, 1, opacity}}, {"_EmissionColor", {0.35f, 0.6f, 1, 1}}}};
}

void AddSphereParts(SceneObject& look) {
    auto& loader = look.Add<LoadPreviewToPlaceable>();
    loader.neutralMaterial = Glass(0.45f);
    loader.imageOverlayMaterial = Glass(0.12f);
    loader.scaleToSquare = true;
    // Uses the neutral material assigned above, so that assignment has to come first.
    loader.outerSphere = AddMesh(look, "Outer", "sphere", *loader.neutralMaterial, LOOK_SIZE).object();
    // 0.85 * 2 gives 1.7 metres, which leaves this sphere inside the outer one of 2 metres.
    loader.imageSphere = AddMesh(look, "Image", "sphere", {.shader = "picture"}, 0.85f * LOOK_SIZE).object();
    loader.imageParticles =
        AddMesh(look, "Particles", "particles", {.shader = "sparkle"}, LOOK_SIZE).object();
    // The picture and the particles start inactive, so a new look shows the outer sphere alone.
    loader.imageSphere->setActive(false);
    loader.imageParticles->setActive(false);
}

void AddPictureParts(SceneObject& look) {
    // MakeLook adds the collider before it calls this function, so the existing one is turned from
    // a sphere into a flat card.
    Collider& card = *look.component<Collider>();
    card.shape = Collider::Shape::Billboard;
    // These are half sizes: 2 / 2 = 1 metre to each side matches the picture of 2 metres, and 0.01
    // makes the card 2 centimetres thick.
    card.halfExtents = {LOOK_SIZE / 2, LOOK_SIZE / 2, 0.01f};
    const Material picture{.shader = "picture"};
    auto& loader = AddMesh(look, "Picture", "quad", picture, LOOK_SIZE).object().Add<LoadTextureToMesh>();
    loader.neutralMaterial = loader.imageOverlayMaterial = picture;
    loader.scaleToSquare = true;
}

// A backdrop to film against. It is no part of the placed content, which is hidden during a recording.
void BuildGreenScreen(Scene& scene) {
    constexpr float SIZE = 4, METRES_NORTH = 6;
    SceneObject& screen = AddChild<GreenScreenPlaceable>(scene.root(), "GreenScreen").object();
    // Raised by half its size, 4 / 2 = 2 metres, so that a cloth centred on the object has its
    // lower edge at height 0.
    screen.setLocalPosition({0, SIZE / 2, METRES_NORTH});
    // One pixel is enough, because the whole cloth has a single colour.
    auto green = std::make_shared<const Bitmap>(1, 1, Pixel{0, 177, 64});
    AddMesh(screen, "Cloth", "quad", {.shader = "picture"}, SIZE).SetMainTexture(std::move(green));
}

void AddQueue(SceneObject& manager, SceneConfig& config, const std::string& id, float interval,
              int burstRate) {
    // The keys are made from the id: "spawn" reads "placeables.spawnInterval" and
    // "placeables.spawnBurstRate". The arguments are the fallbacks, and a new id brings two new
    // settings with it.
    manager.Add<PlaceableLocationQueue>(id, config.Value("placeables." + id + "Interval", interval),
                                        config.Value("placeables." + id + "BurstRate", burstRate));
}

}  // namespace

void BuildPlaceables(Scene& scene, SceneConfig& config) {
    auto& looks = AddChild<RepresentationsManager>(scene.root(), "Representations");
    looks.defaultRepresentation = MakeLook("sphere", LOOK_SIZE / 2, AddSphereParts);
    // RegisterLook takes its look by value, so the list gets a copy and the default stays usable.
    RegisterLook(scene, *looks.defaultRepresentation);
    RegisterLook(scene, MakeLook("picture", LOOK_SIZE / 2, AddPictureParts));

    auto& manager = AddChild<PlaceablesManager>(scene.root(), "Placeables");
    manager.placeablesRoot = manager.object().CreateChild("Root");
    AddQueue(manager.object(), config, "spawn", 0.1f, 8);
    AddQueue(manager.object(), config, "preview", 0.1f, 4);

    auto& tracker = AddChild<SpotTracker>(scene.root(), "Spots");
    tracker.object().Add<AudioSource>();
    tracker.object().Add<SpotOutbox>();
    tracker.spotPrototypes = {MakePlaceable<Spot>(), MakePlaceable<TreasureHuntStop>()};
    tracker.placeSound = "place";
    tracker.beamSpawnSound = "beam-arrive";
    tracker.detailedLogging = config.verbose();
    manager.sources.emplace_back(tracker.object().Add<SpotSource>());

    if (config.Value("placeables.greenScreen", false)) BuildGreenScreen(scene);
}

}  // namespace Vantle::Sections
