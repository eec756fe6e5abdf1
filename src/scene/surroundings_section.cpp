#include "content/ads/ads_controller.h"
#include "content/ads/ads_manager.h"
#include "content/beams/beam_manager.h"
#include "content/beams/beam_placeable.h"
#include "content/placeables/placeables_manager.h"
#include "content/pois/poi_kinds.h"
#include "content/pois/point_of_interest_source.h"
#include "content/radar/radar_button.h"
#include "content/radar/radar_manager.h"
#include "content/radar/radar_pin.h"
#include "content/spots/spot_tracker.h"
#include "content/targets/moving_target_source.h"
#include "content/targets/moving_target_tracker.h"
#include "scene/looks.h"
#include "scene/sections.h"
#include "scene/wiring.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_spots.h"
#include "ui/tutorial/tutorial_steps.h"

namespace Vantle::Sections {
namespace {

constexpr float POI_METRES = 3;
constexpr float USER_METRES = 1.8f;
constexpr float BEAM_METRES = 1;
constexpr float RADAR_PIN_FIELD = 84;  // interface units across
constexpr Color BEAM_COLOR{1, 0.78f, 0.3f, 1};

void AddSource(Scene& scene, PlaceableObjectSource& source) {
    scene.Get("Placeables").component<PlaceablesManager>()->sources.emplace_back(source);
}

// Items that show as a badge with a Material icon.
template <class Kind>
PlaceablePrototype<Kind> MakeMarked(const std::string& icon, Vec3 color, float size = POI_METRES) {
    const Material badge{.shader = "marker", .colors = {{"_Color", Color(color, 1)}}, .picture = icon};
    return MakePlaceable<Kind>(MakeLook(Kind().type(), size / 2, [badge, size](SceneObject& look) {
        AddMesh(look, "Badge", "quad", badge, size);
    }));
}

void BuildPointsOfInterest(Scene& scene, SceneConfig& config) {
    using namespace Plugins;
    auto& source = AddChild<Tracking::PointOfInterestSource>(scene.root(), "PointsOfInterest");
    source.poiTypes = {
        MakeMarked<Zillow::ZillowPoi>("home", {0.13f, 0.42f, 0.95f}),
        MakeMarked<Wikipedia::WikipediaPoi>("menu_book", {0.29f, 0.31f, 0.38f}),
        MakeMarked<GoogleTransit::GoogleTransitPoi>("directions_bus", {0.13f, 0.62f, 0.33f}),
        MakeMarked<DeutscheBahn::DeutscheBahnPoi>("train", {0.88f, 0.15f, 0.2f}),
        MakeMarked<Bandsintown::BandsintownPoi>("music_note", {0.62f, 0.27f, 0.86f}),
    };
    config.Apply("pois.useSystemLanguage", source.useSystemLanguage);
    AddSource(scene, source);
}

void BuildMovingTargets(Scene& scene) {
    auto& tracker = AddChild<Tracking::MovingTargetTracker>(scene.root(), "MovingTargets");
    tracker.movingTargetTypes = {
        MakeMarked<Tracking::UserTarget>("person", {0.98f, 0.52f, 0.12f}, USER_METRES)};
    AddSource(scene, tracker.object().Add<Tracking::MovingTargetSource>());
}

void AddSparkles(SceneObject& parent, Color color, float size) {
    AddMesh(parent, "Sparkles", "particles", {.shader = "sparkle", .colors = {{"_Color", color}}}, size);
}

void AddBeamParts(SceneObject& look) {
    AddMesh(look, "Core", "sphere", {.shader = "beam", .colors = {{"_Color", BEAM_COLOR}}}, BEAM_METRES);
    AddSparkles(look, BEAM_COLOR, 2 * BEAM_METRES);
}

void BuildBeams(Scene& scene) {
    auto& beams = AddChild<UI::BeamManager>(scene.root(), "Beams");
    beams.placeSound = "beam-place";
    beams.sendSound = "beam-send";
    // A beam on its way out has no page, so its look cannot be tapped.
    const auto sent = MakePlaceable<BeamPlaceable>(RepresentationPrototype{"beam", AddBeamParts});
    beams.beamPrototype = sent;

    auto received = MakePlaceable<BeamPlaceable>(MakeLook("beam", BEAM_METRES / 2, AddBeamParts));
    received.Extend([sent = SpotPrototype(sent)](SceneObject& object) {
        object.component<BeamPlaceable>()->beamPrototype = sent;
    });
    scene.Get("Spots").component<SpotTracker>()->spotPrototypes.emplace_back(received);
}

void BuildRadar(Scene& scene, SceneConfig& config) {
    auto& radar = AddChild<UI::RadarManager>(scene.root(), "Radar");
    radar.animator = radar.object().Add<Animator>();
    radar.ShowRadar();
    radar.radarPinContainer = AddChild<RectWidget>(radar.object(), "Pins");
    radar.radarPinContainer->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    radar.radarPinContainer->SetOffsets(Vec2(-RADAR_PIN_FIELD / 2), Vec2(RADAR_PIN_FIELD / 2));
    // The rim stands for 56 m: what is within a short walk spreads out, the rest shows its direction.
    radar.placeableDistanceScaleFactor = config.Value("radar.unitsPerMetre", 0.75f);
    config.Apply("radar.maxDistance", radar.placeableMaxDistance);
    radar.pinPrototype = [](SceneObject& object) {
        object.setName("Pin");
        object.Add<RectWidget>();
        auto& pin = object.Add<UI::RadarPin>();
        pin.regularGraphic = AddHidden(object, "Regular");
        pin.highlightGraphic = AddHidden(object, "Highlight");
    };
    AddScriptButton(radar.object(), "Button", &UI::RadarButton::OnButtonClick);
}

void BuildAds(Scene& scene, SceneConfig& config) {
    auto& manager = AddChild<Ads::AdsManager>(scene.root(), "Ads");
    manager._debug = config.verbose();

    auto& strip = AddChild<Ads::AdsController>(manager.object(), "Strip");
    strip.adsAnimator = strip.object().Add<Animator>();
    strip.geoVisibilityAnimator = AddChild<Animator>(strip.object(), "Here");
    strip.flashAnimator = AddChild<Animator>(strip.object(), "Flash");
    strip.drawerAnimator = AddChild<Animator>(strip.object(), "Drawer");
    strip.adsParent = strip.drawerAnimator->object();
    AddScriptButton(*strip.adsParent, "Handle", &UI::AdDrawer::OnClick);
    strip.buttonPrototype = [](SceneObject& object) {
        object.Add<Animator>();
        auto& button = object.Add<UI::AdButton>();
        button.text = object.Add<TextWidget>();
        object.Add<ButtonWidget>().OnClick.Add(button, &UI::AdButton::OnClick);
    };
}

void BuildTutorial(Scene& scene) {
    auto& tutorial = AddChild<UI::TutorialManager>(scene.root(), "TutorialManager");
    tutorial.tutorialPrototype = MakePlaceable<TutorialPlaceable>([](TutorialPlaceable& item) {
        item.stepPrototype = *SpotTracker::GetSpotPrototype("spot");
        AddSparkles(item.object(), WHITE, 0.6f);
        AddChild<UI::TutorialSpots>(item.object(), "Spots");
    });
    tutorial.skipButton =
        AddScriptButton(tutorial.object(), "Skip", &UI::TutorialSkipButton::OnClick).object();
    tutorial.OfferSkip(false);
    AddChild<UI::TutorialStepOpenMap>(tutorial.object(), "OpenMap");
}

}  // namespace

void BuildSurroundings(Scene& scene, SceneConfig& config) {
    BuildPointsOfInterest(scene, config);
    BuildMovingTargets(scene);
    BuildBeams(scene);
    BuildRadar(scene, config);
    BuildAds(scene, config);
    BuildTutorial(scene);
}

}  // namespace Vantle::Sections
