/*
 * Builds the scene's effects in three steps, of which the last, the world widgets, is done here.
 * BuildWorldWidgets adds the location notice, the spot counter and the spot list, then the
 * coordinates and the sandbox. The developer settings do not decide whether the last two are
 * built, only whether they start active, so they can be switched on later without building
 * anything.
 */
#include "scene/effects_section.h"

#include "ar/camera_manager.h"
#include "content/placeables/placeables_manager.h"
#include "content/widgets/display_scripts.h"
#include "content/widgets/location_widgets.h"
#include "content/widgets/spot_counter.h"
#include "content/widgets/spots_display.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

void AddCoordinate(SceneObject& parent, std::string name, LatLonDisplay::latlon coordinate) {
    AddChild<TextWidget>(parent, std::move(name)).object().Add<LatLonDisplay>().infoToShow = coordinate;
}

// A press hands this function to Spawn, so the camera is not read while the scene is built. It
// needs CameraManager::instance and its activeCamera to be set by then.
void BuildWandererAhead(SceneObject& object) {
    constexpr float METRES_AHEAD = 10;
    const SceneObject& camera = CameraManager::instance->activeCamera->object();
    object.setName("Wanderer");
    // Only the camera's turn about the vertical axis counts, so looking up or down does not lift
    // or sink the figure. From a camera at height 1.5 it lands 10 metres away, still at height
    // 1.5.
    object.setPosition(camera.position() +
                       RotationFromAngles(UP * AnglesOf(camera.rotation()).y) * FORWARD * METRES_AHEAD);
    MakeWandererLook().Clone(object);
}

// For trying the world out: a switch for the spots, and a button that calls a figure.
void BuildSandbox(SceneObject& sandbox) {
    auto& toggle = AddChild<ToggleWidget>(sandbox, "Spots", true);
    toggle.object().Add<ChangeToggleColor>();
    toggle.OnValueChanged.Add(toggle, [](bool on) { PlaceablesManager::instance->Enable("spot", on); });

    auto& spawner = AddChild<SpawnItem>(sandbox, "Spawn");
    spawner.object().Add<ButtonWidget>().OnClick.Add(spawner,
                                                     [&spawner] { spawner.Spawn(BuildWandererAhead); });
}

void BuildWorldWidgets(Scene& scene, SceneConfig& config) {
    SceneObject& widgets = scene.root().CreateChild("WorldWidgets");
    AddHidden(AddChild<Locations::LocationServiceDisabled>(widgets, "LocationOff").object(), "Notice");

    // The script sits on the parent and only the number is on the hidden child, so hiding the
    // number does not switch off the script's own object.
    auto& counter = widgets.Add<SpotCounter>();
    counter.counter = AddHidden(widgets, "Counter");
    counter.counterNumber = counter.counter->Add<TextWidget>();

    // The debug button switches it together with the overlay, so the two begin alike.
    AddChild<TextWidget>(widgets, "SpotList").object().Add<SpotsDisplay>().show =
        config.Value("developer.showOverlay", false);

    SceneObject& coordinates = widgets.CreateChild("Coordinates");
    AddCoordinate(coordinates, "Latitude", LatLonDisplay::latlon::latitude);
    AddCoordinate(coordinates, "Longitude", LatLonDisplay::latlon::longitude);
    coordinates.setActive(config.Value("developer.showCoordinates", false));

    SceneObject& sandbox = widgets.CreateChild("Sandbox");
    BuildSandbox(sandbox);
    sandbox.setActive(config.Value("developer.showSandbox", false));
}

}  // namespace

void BuildEffects(Scene& scene, SceneConfig& config) {
    BuildDistanceEffects(scene, config);
    BuildFaceMasks(scene, config);
    BuildWorldWidgets(scene, config);
}

}  // namespace Vantle::Sections
