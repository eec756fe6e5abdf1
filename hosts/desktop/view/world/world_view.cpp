/*
 * Turns the scene's changes into a viewpoint and a mesh of sprites for QML to draw. Draw brings
 * the mirror up to date on each call, but calls Show only when the scene or the viewpoint has
 * changed or the time in staleAt_ has passed. Show composes the sprites, hands them to the
 * geometry and decides when the result goes stale. LookThrough takes the same path for another
 * camera and then puts the old view back.
 */
#include "view/world/world_view.h"

#include <glm/gtc/type_ptr.hpp>

#include "host.h"
#include "platform/ar_session.h"
#include "platform/ports.h"
#include "view/qt_conversions.h"

namespace Vantle::Desktop {
namespace {

using Backdrop = Viewpoint::Backdrop;

// Sparkles alone are not worth the full frame rate.
constexpr double TWINKLE_SECONDS = 1.0 / 20;
// Show hands this to the atlas as the frame's allowance. If EndFrame reports that the frame is not
// complete, the next one goes on with a fresh allowance.
constexpr int PAINTINGS_PER_FRAME = 24;

}  // namespace

WorldView::WorldView(Host& host) : host_(host) {
    if (host.options.cameraSource) feed_ = std::make_unique<CameraFeed>(*host.options.cameraSource);
    host.window.Expose("worldView", this);
    host.OnSceneBuilt.Add(*this, [this](Scene& scene) {
        scene_ = &scene;
        scene.OnDraw.Add(*this, &WorldView::Draw);
    });
}

void WorldView::Draw(const Scene::Changes& changes) {
    const bool changed = mirror_.Apply(changes, scene_->appSeconds());
    const Viewpoint viewpoint = ViewpointOf(mirror_.activeCamera());
    if (feed_) {
        feed_->setFacingUser(facingUser());
        feed_->setRunning(viewpoint.backdrop == Backdrop::Video && !host_.paused());
    }
    // The comparison is strict: a staleAt_ of "now" asks for a rebuild as soon as the clock moves
    // on, and infinity means that time alone never causes one.
    if (changed || viewpoint != viewpoint_ || scene_->appSeconds() > staleAt_)
        Show(viewpoint, PAINTINGS_PER_FRAME);
}

void WorldView::LookThrough(const Camera& camera, const std::function<void()>& work) {
    const Viewpoint onScreen = viewpoint_;
    Show(ViewpointOf(&camera), std::numeric_limits<int>::max());
    work();
    Show(onScreen, PAINTINGS_PER_FRAME);
}

bool WorldView::facingUser() const {
    return scene_->ports().arSession.facing() == ArSession::Facing::User;
}

Viewpoint WorldView::ViewpointOf(const Camera* camera) const {
    if (!camera) return {.farClipPlane = 0};
    const AppWindow& window = host_.window;
    const Backdrop drawn = facingUser() ? Backdrop::Room : Backdrop::Outdoors;
    const Backdrop backdrop = feed_ && !feed_->failed() ? Backdrop::Video : drawn;
    return {.position = camera->object().position(),
            .rotation = camera->object().rotation(),
            .verticalFieldOfView = camera->verticalFieldOfView,
            .nearClipPlane = camera->nearClipPlane,
            .farClipPlane = camera->farClipPlane,
            .pixels = glm::max(Vec2(window.pixelSize()) * window.renderScale(), 1.0f),
            .pixelsPerUnit = static_cast<float>(window.devicePixelRatio()) * window.renderScale(),
            .backdrop = camera->clearMode == Camera::ClearMode::SolidColor ? Backdrop::Solid : backdrop,
            .background = camera->backgroundColor};
}

void WorldView::Show(const Viewpoint& viewpoint, int paintings) {
    const double now = scene_->appSeconds();
    atlas_.BeginFrame(paintings);
    // Composing belongs between BeginFrame and EndFrame, since the composer works on the same
    // atlas.
    composer_.Compose(mirror_.drawables(), viewpoint, now);
    const bool complete = atlas_.EndFrame();
    geometry_.Show(composer_.sprites());

    const SpriteComposer::Liveliness liveliness = composer_.liveliness();
    // The later line wins. At 10 s, twinkling alone gives 10.05, but movement or an incomplete
    // atlas sets it back to 10, so the next frame rebuilds.
    staleAt_ = std::numeric_limits<double>::infinity();
    if (liveliness == SpriteComposer::Liveliness::Twinkling) staleAt_ = now + TWINKLE_SECONDS;
    if (liveliness == SpriteComposer::Liveliness::Moving || !complete) staleAt_ = now;
    // The new viewpoint is stored before the signal goes out, so the property getters already
    // return the new values to its listeners.
    if (std::exchange(viewpoint_, viewpoint) != viewpoint) emit viewpointChanged();
}

QString WorldView::backdrop() const {
    // Indexed by the enum's value, so the names must keep the order of Viewpoint::Backdrop.
    constexpr const char* NAMES[] = {"solid", "outdoors", "room", "video"};
    return NAMES[static_cast<int>(viewpoint_.backdrop)];
}

QColor WorldView::background() const {
    return ToQColor(Color(Vec3(viewpoint_.background), 1));
}

QMatrix4x4 WorldView::cameraPose() const {
    glm::mat4 pose = glm::mat4_cast(viewpoint_.rotation);
    pose[3] = glm::vec4(viewpoint_.position, 1);
    // glm stores matrices by column and QMatrix4x4 reads an array by row, hence the transposition.
    return QMatrix4x4(glm::value_ptr(pose)).transposed();
}

}  // namespace Vantle::Desktop
