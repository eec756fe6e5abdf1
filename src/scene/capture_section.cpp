#include "capture/camera_fullscreen_preview.h"
#include "capture/capture_controls.h"
#include "capture/combined_record_button.h"
#include "capture/progress_bar.h"
#include "capture/recording_controller.h"
#include "capture/recording_manager.h"
#include "capture/recording_mode_switch.h"
#include "capture/recording_timer.h"
#include "capture/vantle_screen_capture.h"
#include "scene/sections.h"
#include "scene/wiring.h"

namespace Vantle::Sections {
namespace {

using namespace UI;

void BuildRecorder(SceneObject& capture, SceneConfig& config) {
    auto& recorder = AddChild<RecordingManager>(capture, "Recorder");
    config.Apply("capture.maxAudioDuration", recorder.maxAudioDuration);
    config.Apply("capture.maxVideoDuration", recorder.maxVideoDuration);
    config.Apply("capture.videoFps", recorder.videoFps);
    config.Apply("capture.enableTeaserVideo", recorder.enableTeaserVideo);
    config.Apply("capture.teaserAnimatedGif", recorder.teaserAnimatedGif);
    config.Apply("capture.teaserVideoDuration", recorder.teaserVideoDuration);
    config.Apply("capture.requestAlbumPermission", recorder.requestAlbumPermission);
    config.Apply("capture.cleanupOnQuit", recorder.cleanupOnQuit);
    recorder.runBenchmark = config.Value("capture.runBenchmark", config.verbose());
    AddChild<Util::VantleScreenCapture>(capture, "ScreenCapture");
}

// The part of a record button that the user sees and presses.
ButtonWidget& AddShutter(RecordButton& button) {
    auto& shutter = AddChild<ButtonWidget>(button.object(), "Shutter");
    button.inactiveButton = shutter.object().CreateChild("Inactive");
    button.activeButton = AddHidden(shutter.object(), "Active");
    AddChild<ImageWidget>(shutter.object(), "Ring").setFillAmount(0);
    return shutter;
}

ImageWidget& RingOf(RecordButton& button) {
    return *button.object().Get("Shutter/Ring").component<ImageWidget>();
}

void BuildCombinedButton(CaptureControls& controls) {
    auto& button = AddChild<CombinedRecordButton>(controls.object(), "RecordButton");
    ButtonWidget& shutter = AddShutter(button);
    shutter.OnPointerDown.Add(button, &CombinedRecordButton::OnPointerDown);
    shutter.OnPointerUp.Add(button, &CombinedRecordButton::OnPointerUp);
    button.videoTimer = RingOf(button);
    button.lockedIndicator = AddHidden(shutter.object(), "Locked");
    button.feedbackAnimator = button.object().Add<Animator>();
    controls.combinedShutter = shutter;
}

RecordButton& AddModeButton(CaptureControls& controls, RecordingMode mode) {
    auto& button = AddChild<RecordButton>(controls.object(), std::string(NameOf(mode)) + "Button");
    ButtonWidget& shutter = AddShutter(button);
    shutter.OnClick.Add(controls, [&controls, mode] { controls.OnShutterClick(mode); });
    controls.modeShutters.emplace_back(shutter);
    return button;
}

template <class Script>
ButtonWidget& AddGalleryButton(CaptureControls& controls, SceneObject& parent) {
    auto* button =
        AddScriptButton(parent, "Gallery", &Script::OnClick).object().template component<ButtonWidget>();
    controls.galleryButtons.emplace_back(button);
    return *button;
}

void BuildModeSwitch(CaptureControls& controls, RecordingController& controller) {
    auto& modes = AddChild<RecordingModeSwitch>(controls.object(), "Modes");
    const auto addSelector = [&](const char* name, void (RecordingModeSwitch::*select)()) -> TextWidget& {
        ButtonWidget& button = AddButton(modes.object(), name, modes, select);
        controls.idleButtons.emplace_back(button);
        return button.object().Add<TextWidget>();
    };
    controller.audioSelector = addSelector("Audio", &RecordingModeSwitch::OnAudioButtonClicked);
    controller.photoSelector = addSelector("Photo", &RecordingModeSwitch::OnPhotoButtonClicked);
    controller.videoSelector = addSelector("Video", &RecordingModeSwitch::OnVideoButtonClicked);
    controls.modeSwitch = modes;
}

void BuildCountdown(SceneObject& parent) {
    auto& timer = AddChild<RecordingTimer>(parent, "Countdown");
    timer.recordingIndicator = AddHidden(timer.object(), "Indicator").Add<ImageWidget>();
    timer.counter = AddHidden(timer.object(), "Counter").Add<TextWidget>();
}

void BuildControls(RecordingController& controller) {
    auto& controls = AddChild<CaptureControls>(controller.object(), "Controls");
    SceneObject& panel = controls.object();
    BuildCombinedButton(controls);
    controller.audioRecordButton = AddModeButton(controls, RecordingMode::Audio);
    controller.photoRecordButton = AddModeButton(controls, RecordingMode::Photo);
    controller.videoRecordButton = AddModeButton(controls, RecordingMode::Video);
    controller.audioTimer = RingOf(*controller.audioRecordButton);
    controller.videoTimer = RingOf(*controller.videoRecordButton);
    controller.galleryButton = AddGalleryButton<PhotoGalleryButton>(controls, panel);
    AddGalleryButton<GalleryButton>(controls, controller.videoRecordButton->object());
    BuildModeSwitch(controls, controller);
    BuildCountdown(panel);

    auto& swap = AddChild<CameraSwapButton>(panel, "CameraSwap");
    swap.showInEditor = true;
    AddButton(swap.object(), "Button", swap, &CameraSwapButton::OnClick);

    ButtonWidget& cancel = AddButton(panel, "Cancel", controller, &RecordingController::OnCancelButtonClick);
    cancel.object().setActive(false);
    controller.cancelMediaCaptureButton = cancel.object();
    controls.idleButtons.emplace_back(cancel);
    controller.hintAnimator = AddChild<Animator>(panel, "Hint");
}

void BuildPreview(RecordingController& controller) {
    SceneObject& panel = AddHidden(controller.object(), "Preview");
    auto& preview = panel.Add<CameraFullscreenPreview>();
    auto& image = AddChild<ImageWidget>(panel, "Image");
    image.object().Add<RectWidget>().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    ButtonWidget& use = AddButton(panel, "Use", preview, &CameraFullscreenPreview::OnUseMediaButtonClick);
    preview.useButtonCaption = use.object().Add<TextWidget>();
    AddButton(panel, "Retake", preview, &CameraFullscreenPreview::OnRetakePhotoButtonClick);
    preview.uploading = AddHidden(panel, "Uploading");
    preview.videoActions = panel.CreateChild("Video");
    AddButton(*preview.videoActions, "Play", controller, &RecordingController::OnPlayButtonClick);
    AddButton(*preview.videoActions, "Share", controller, &RecordingController::OnShareButtonClick);
    controller.fullscreeenPreview = panel;
    controller.fullscreenPreviewImage = image;
}

void BuildProgressBar(SceneObject& capture) {
    auto& bar = AddChild<ProgressBar>(capture, "ProgressBar");
    bar.canvas = bar.object().CreateChild("Canvas");
    bar.progress = AddChild<ImageWidget>(*bar.canvas, "Progress");
    bar.percentage = AddChild<TextWidget>(*bar.canvas, "Percentage");
}

}  // namespace

void BuildCapture(Scene& scene, SceneConfig& config) {
    auto& controller = AddChild<RecordingController>(scene.root(), "Capture");
    SceneObject& capture = controller.object();
    controller._debug = config.verbose();
    config.Apply("capture.audioAllowed", controller.audioAllowed);
    config.Apply("capture.videoAllowed", controller.videoAllowed);
    config.Apply("capture.spotType", controller.spotType);
    capture.Add<Animator>(std::string(NameOf(controller.recordingMode)));
    controller.processingScreen = AddHidden(capture, "Processing");

    BuildRecorder(capture, config);
    BuildControls(controller);
    BuildPreview(controller);
    BuildProgressBar(capture);
}

}  // namespace Vantle::Sections
