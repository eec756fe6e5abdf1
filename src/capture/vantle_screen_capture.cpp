/*
 * Runs each capture as a routine on the single instance: render at the end of the frame, wait for
 * the next, store the picture in the recorder's media and call back.
 */
#include "capture/vantle_screen_capture.h"

#include "capture/recording_manager.h"
#include "engine/log.h"
#include "platform/frame_reader.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace Vantle::Util {

void VantleScreenCapture::CaptureCamera(ScreenCaptureCallback callback, Handle<Camera> camera) {
    instance->StartRoutine(instance->Capture(std::move(callback), camera));
}

void VantleScreenCapture::WhenStarted() {
    // Stopping the routines on reset keeps a pending capture from putting an old picture into
    // fresh media.
    UI::RecordingManager::instance->OnReset.Add(*this, &VantleScreenCapture::StopAllRoutines);
}

Routine VantleScreenCapture::Capture(ScreenCaptureCallback callback, Handle<Camera> camera) {
    co_await EndOfFrame();
    // Stays empty when rendering fails; the callback still runs, so the caller is not left
    // waiting.
    Texture picture;
    try {
        picture = std::make_shared<Bitmap>(ports().frameReader.Render(*camera, ports().screen.resolution()));
    } catch (const std::exception& failure) {
        EngineLog::Error(std::string("Vantle -> VantleScreenCapture: ") + failure.what());
    }
    co_await NextFrame();
    UI::RecordingManager::instance->media.texture = std::move(picture);
    callback();
}

}  // namespace Vantle::Util
