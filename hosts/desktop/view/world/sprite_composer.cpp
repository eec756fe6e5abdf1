/*
 * Projects drawables into the camera's space and turns them into flat sprites. Compose first
 * stores the camera's values that the other methods read, then Sight leaves out what is not
 * visible and records the rest as sightings. These are sorted by nearness, and Add and AddShadow
 * append their sprites front to back before the list is reversed. Sightings point into the list
 * given to Compose. Beginning and ending the atlas's frame is left to the caller.
 */
#include "view/world/sprite_composer.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Desktop {
namespace {

using Kind = Drawable::Kind;
using Style = Sprite::Style;

constexpr float HALO_REACH = 1.4f;
constexpr float LABEL_HEIGHT = 26;  // interface units, at any distance
constexpr float LABEL_RANGE = 80;   // metres
// The side of the square on which heads and masks are drawn, in metres.
constexpr float FACE_CANVAS = 0.36f;
constexpr int SPARKLE_COUNT = 9;
// Below this width the eye misses neither sparkles nor a shadow.
constexpr float MIN_DETAIL_PIXELS = 28;

// Kinds treated as spheres: their outline widens from close by, and they fade by the distance to
// their surface instead of their centre.
bool IsRound(Kind kind) {
    return kind == Kind::Glass || kind == Kind::Globe || kind == Kind::Dissolve || kind == Kind::Beam;
}

}  // namespace

void SpriteComposer::Compose(const std::vector<Drawable>& drawables, const Viewpoint& viewpoint,
                             double seconds) {
    viewpoint_ = viewpoint;
    seconds_ = seconds;
    // The columns of this matrix are the world's axes as the camera sees them, which AddFigure and
    // AddShadow rely on.
    toCamera_ = glm::mat3_cast(glm::inverse(viewpoint.rotation));
    // Half the view's width and height at depth 1. At 1920 by 1080 and 60 degrees this is about
    // (1.026, 0.577).
    halfView_ = Vec2(viewpoint.pixels.x / viewpoint.pixels.y, 1) *
                std::tan(glm::radians(viewpoint.verticalFieldOfView) / 2);
    liveliness_ = Liveliness::Still;
    sightings_.clear();
    sprites_.clear();

    for (const Drawable& drawable : drawables) Sight(drawable);
    // By the nearest point, which puts a shell in front of what it holds. The nearest are added first and
    // so get the best cells of the atlas; reversing the list then leaves them on top.
    std::ranges::sort(sightings_, {}, [](const Sighting& sighting) {
        // The id settles ties, so that equally near sprites keep their order even when the mirror
        // rearranges its list.
        return std::pair(sighting.distance - sighting.radius, sighting.drawable->objectId);
    });
    for (const Sighting& sighting : sightings_) Add(sighting);
    if (viewpoint.backdrop == Viewpoint::Backdrop::Outdoors) {
        // Shadows come after all bodies, so once the list is reversed they lie beneath them.
        for (const Sighting& sighting : sightings_) AddShadow(sighting);
    }
    std::ranges::reverse(sprites_);
}

void SpriteComposer::Sight(const Drawable& drawable) {
    const Kind kind = drawable.kind;
    Vec3 center = toCamera_ * (drawable.position - viewpoint_.position);
    if (center.z <= 0 || center.z > (kind == Kind::Label ? LABEL_RANGE : viewpoint_.farClipPlane)) return;

    float radius = kind == Kind::Face ? FACE_CANVAS / 2 : drawable.radius;
    if (kind == Kind::Label) {
        // Growing with depth cancels the perspective. With 2 pixels per unit a label is 52 pixels
        // high and 416 wide at any distance.
        radius = LABEL_HEIGHT * viewpoint_.pixelsPerUnit / viewpoint_.pixels.y * halfView_.y * center.z;
    }
    // Twice the radius leaves room for what reaches past the body, such as sparkles that drift
    // 1.25 radii out. A label's half width is eight times its radius.
    const float extent = radius * (kind == Kind::Label ? Picture::STRIP_ASPECT : 2);
    // The view is measured at the far side of the body, where it is widest. With a half height of
    // 0.577, depth 10 and extent 2, a body is dropped once its centre is more than about 8.92 off
    // the axis.
    const Vec2 beyond = glm::abs(Vec2(center)) - halfView_ * (center.z + extent);
    if (beyond.x > extent || beyond.y > extent) return;

    // Bodies out of view have already returned, so a clip playing there does not raise the
    // liveliness.
    const LookMotion::Pose pose = drawable.motion ? drawable.motion->At(seconds_) : LookMotion::Pose();
    if (pose.moving) NoteLiveliness(Liveliness::Moving);
    // Scales the whole look about its pivot: at scale 0.5, a part 1 metre away from the pivot is
    // drawn 0.5 metres away. Distance is measured after this shift.
    center += toCamera_ * (drawable.position - drawable.pivot) * (pose.scale - 1);
    radius *= pose.scale;

    // A body fades as it reaches the near plane, where casts begin, instead of being cut open.
    const float distance = glm::length(center), near = viewpoint_.nearClipPlane;
    const float clearance = distance - (IsRound(kind) ? radius : 0);
    // With a near plane of 0.3, a body is gone at a clearance of 0.24 and full from 0.39.
    const float opacity = pose.opacity * glm::smoothstep(near * 0.8f, near * 1.3f, clearance);
    // For a near plane above 0, a visible sphere thus has its surface in front of the camera,
    // which keeps the square root in BodyOf above zero.
    if (opacity > 0 && radius > 0)
        sightings_.push_back({&drawable, center, radius, distance, opacity, pose.flash});
}

Sprite SpriteComposer::BodyOf(const Sighting& sighting) const {
    const Drawable& drawable = *sighting.drawable;
    const auto [_, center, radius, distance, opacity, flash] = sighting;
    // From close by a sphere's outline is wider than a disc of its radius through its centre.
    const float outline = IsRound(drawable.kind)
                              ? radius * distance / std::sqrt(distance * distance - radius * radius)
                              : radius;
    const glm::mat3 axes =
        toCamera_ * glm::mat3_cast(RotationToward(drawable.position - viewpoint_.position));
    return {.center = center,
            .right = axes[0] * outline,
            .up = axes[1] * outline,
            .color = Color(Vec3(drawable.color), drawable.color.a * opacity),
            .flash = flash};
}

float SpriteComposer::PixelsAcross(const Sprite& sprite) const {
    // The half width over half the view's height, times the full height in pixels, gives the full
    // width. A radius of 0.5 at depth 10 with a half height of 0.577 covers about 94 of 1080
    // pixels.
    return glm::length(sprite.right) / (sprite.center.z * halfView_.y) * viewpoint_.pixels.y;
}

void SpriteComposer::Add(const Sighting& sighting) {
    const Drawable& drawable = *sighting.drawable;
    Sprite body = BodyOf(sighting);
    switch (drawable.kind) {
        case Kind::Glass:
        case Kind::Beam:
            body.style = Style::Glass;
            body.reach = HALO_REACH;
            // The fade goes into the colour's alpha, while the material's own alpha travels
            // separately in the parameters.
            body.color = Color(Vec3(drawable.emission), sighting.opacity);
            body.parameters = {drawable.color.a, drawable.kind == Kind::Beam ? 1 : 0, 0};
            return sprites_.push_back(body);
        case Kind::Globe:
        case Kind::Card:
            body.style = drawable.kind == Kind::Card ? Style::Card : Style::Globe;
            return AddPicture(body, drawable.picture);
        case Kind::Dissolve:
            body.style = Style::Dissolve;
            body.parameters = drawable.dissolve;
            return AddPicture(body, drawable.picture);
        case Kind::Badge:
            // The badge's picture already contains the drawable's colour, so it is tinted white
            // here.
            body.color = Color(1, 1, 1, sighting.opacity);
            return AddPicture(body, drawable.picture);
        case Kind::Label:
            // These are the camera's own axes, which keep the label level on screen. Raising the
            // centre by half the height puts its lower edge at the object's position.
            body.right = RIGHT * sighting.radius * static_cast<float>(Picture::STRIP_ASPECT);
            body.up = UP * sighting.radius;
            body.center += body.up;
            body.flash = 0;
            return AddPicture(body, drawable.picture);
        case Kind::Sparkles:
            return AddSparkles(sighting, body);
        case Kind::Figure:
            return AddFigure(sighting, body);
        case Kind::Face:
            return AddFace(sighting, body);
    }
}

void SpriteComposer::AddPicture(Sprite sprite, const SharedPicture& picture) {
    const std::optional<Area> cell = picture ? atlas_.Place(picture, PixelsAcross(sprite)) : std::nullopt;
    // Without a picture or a cell for it, the sprite is left out of this frame.
    if (!cell) return;
    sprite.picture = *cell;
    sprites_.push_back(sprite);
}

void SpriteComposer::AddSparkles(const Sighting& sighting, const Sprite& body) {
    if (PixelsAcross(body) < MIN_DETAIL_PIXELS) return;
    NoteLiveliness(Liveliness::Twinkling);
    constexpr double GOLDEN_ANGLE = 2.39996;
    for (int index = 0; index < SPARKLE_COUNT; ++index) {
        // Each one lights up, drifts outward and dies, and is born again somewhere else.
        const double seed = static_cast<double>(sighting.drawable->objectId % 97) + index;
        // A life lasts 2.5 seconds, and the whole part of the age counts the lives. The seed
        // staggers them: with seed 2 at time 0 the age is 1.236, so life 1 is 0.236 of the way
        // through.
        const double age = seconds_ * 0.4 + seed * 0.618, life = std::floor(age);
        const auto progress = static_cast<float>(age - life);
        const double angle = (seed + life * 4) * GOLDEN_ANGLE + progress * 0.4;
        // The sine is 0 at both ends of a life, so the jump to the next place is not seen.
        const float size = 0.13f * std::sin(progress * glm::pi<float>()), orbit = 0.8f + 0.45f * progress;
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * orbit;
        sprites_.push_back({.style = Style::Star,
                            .center = body.center + body.right * offset.x + body.up * offset.y,
                            .right = body.right * size,
                            .up = body.up * size,
                            .color = body.color});
    }
}

void SpriteComposer::AddFigure(const Sighting& sighting, Sprite body) {
    const Drawable& figure = *sighting.drawable;
    if (figure.walking) {
        NoteLiveliness(Liveliness::Moving);
        const auto stride = static_cast<float>(std::sin(seconds_ * 9));
        // Both axes are copied first, so that each is tilted by the other's original direction.
        // The tilt reaches about 4 degrees either way.
        const Vec3 right = body.right, up = body.up;
        body.center += up * 0.07f * std::abs(stride);
        body.right += up * 0.07f * stride;
        body.up -= right * 0.07f * stride;
    }
    // It faces east unless it is mirrored, from whichever side it is seen.
    if (figure.mirrored != (toCamera_[0].x < 0)) body.right = -body.right;
    AddPicture(body, figure.picture);
}

void SpriteComposer::AddFace(const Sighting& sighting, Sprite body) {
    const Drawable& face = *sighting.drawable;
    const glm::mat3 axes = toCamera_ * glm::mat3_cast(face.rotation);
    // A mask follows the face's own rotation instead of turning to the camera. Seen by someone
    // looking back along the face's z axis, its x axis points left, hence the minus sign.
    body.right = -axes[0] * sighting.radius;
    body.up = axes[1] * sighting.radius;
    AddPicture(body, face.picture);
    // The head is added after the mask, so the reversal puts it behind.
    if (viewpoint_.backdrop == Viewpoint::Backdrop::Room) AddPicture(body, pictures_.BuiltIn("head"));
}

void SpriteComposer::AddShadow(const Sighting& sighting) {
    const Drawable& drawable = *sighting.drawable;
    const Kind kind = drawable.kind;
    if (kind == Kind::Globe || kind == Kind::Sparkles || kind == Kind::Label || kind == Kind::Face) return;
    // The shadow lies at height 0, straight below the object.
    const Vec3 foot = Vec3(drawable.position.x, 0, drawable.position.z) - viewpoint_.position;
    // What glows lights the ground instead of darkening it.
    const bool glows = kind == Kind::Glass || kind == Kind::Beam;
    // A dissolving body loses its shadow too: an amount of 0.25 at full opacity leaves an alpha of
    // 0.375.
    const float strength = sighting.opacity * (1 - drawable.dissolve.x);
    const Sprite shadow{.style = Style::Glow,
                        .center = toCamera_ * foot,
                        .right = toCamera_[0] * sighting.radius * 1.2f,
                        .up = toCamera_[2] * sighting.radius * 1.2f,
                        .color = Color(glows ? Vec3(drawable.emission) : Vec3(0), 0.5f * strength)};
    // The foot can be behind the camera though the body is in front, so depth is checked before
    // PixelsAcross divides by it.
    if (shadow.center.z > 0 && PixelsAcross(shadow) >= MIN_DETAIL_PIXELS) sprites_.push_back(shadow);
}

}  // namespace Vantle::Desktop
