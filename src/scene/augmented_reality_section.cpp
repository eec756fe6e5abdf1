#include "app/application_manager.h"
#include "ar/camera_manager.h"
#include "ar/vantle_device_ar_manager.h"
#include "engine/renderer.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace AR;

constexpr float APPROACH_RADIUS = 0.5f;

Camera& AddDeviceCamera(UI::CameraManager& manager, std::string name, float nearClipPlane) {
    auto& camera = AddChild<Camera>(manager.object(), std::move(name));
    camera.nearClipPlane = nearClipPlane;
    camera.setEnabled(false);
    camera.object().tag = "MainCamera";
    camera.object().Add<TrackedPoseDriver>();

    auto& approach = camera.object().Add<Collider>();
    approach.radius = APPROACH_RADIUS;
    approach.isTrigger = approach.roams = true;
    // It would be tested against every look in every frame.
    approach.setEnabled(manager.enterVantles);
    return camera;
}

void BuildFace(SceneObject& face) {
    face.setName("Face");
    face.Add<Face>();
    face.Add<MeshRenderer>("face", std::vector<Material>());
}

// The managers stay outside "AR": others reach them before it is switched on.
SceneObject& BuildSession(Scene& scene, VantleDeviceARManager& manager) {
    SceneObject& session = AddHidden(scene.root(), "AR");
    session.Add<ARSessionRunner>();
    SceneObject& trackables = session.CreateChild("Trackables");
    manager.arSessionOrigin = session;
    manager.arAnchorManager = session.Add<ARAnchorManager>();
    manager.arAnchorManager->trackables = trackables;
    manager.arFaceManager = session.Add<ARFaceManager>();
    manager.arFaceManager->trackables = trackables;
    manager.arFaceManager->facePrototype = BuildFace;
    manager.arFaceManager->setEnabled(false);
    return session;
}

}  // namespace

void BuildAugmentedReality(Scene& scene, SceneConfig& config) {
    auto& manager = AddChild<VantleDeviceARManager>(scene.root(), "ARManager");
    manager.object().Add<ResetSession>();

    auto& cameras = AddChild<UI::CameraManager>(scene.root(), "Cameras");
    config.Apply("camera.useARRemote", cameras.useARRemote);
    config.Apply("camera.tapVantles", cameras.tapVantles);
    config.Apply("camera.enterVantles", cameras.enterVantles);
    cameras.arCamera = AddDeviceCamera(cameras, "ARCamera", manager.worldNearClipPlane);
    cameras.devCamera = AddDeviceCamera(cameras, "DevCamera", 0.1f);
    cameras.editorBackground = cameras.object().CreateChild("EditorBackground");

    auto& startupCamera = AddChild<Camera>(scene.root(), "StartupCamera");
    startupCamera.clearMode = Camera::ClearMode::SolidColor;

    auto& application = *scene.Get("Application").component<App::ApplicationManager>();
    application.arSubsystem = BuildSession(scene, manager);
    application.startupCamera = startupCamera;
}

}  // namespace Vantle::Sections
