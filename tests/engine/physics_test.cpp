/*
 * Checks ray casts, box casts and triggers against distances that can be worked out by hand.
 * Colliders are placed in a running scene on the layer that the casts ask for, at scale 2, which
 * gives spheres a radius of 1 and boxes a half side of 1. Objects are switched off to take them
 * out of later casts.
 */
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

class Casts : public SceneTest {
public:
    Casts() { scene->Begin(); }

    Collider& Place(std::string name, Vec3 position, Collider::Shape shape = Collider::Shape::Sphere) {
        SceneObject& object = scene->root().CreateChild(std::move(name));
        object.layer = "Clickable";
        object.setPosition(position);
        object.setLocalScale(Vec3(2));
        auto& collider = object.Add<Collider>();
        collider.shape = shape;
        return collider;
    }
};

TEST_F(Casts, ARayThroughAPixelHitsTheNearestThingDrawnThere) {
    auto& camera = scene->root().CreateChild("camera").Add<Camera>();
    // Half a turn makes the camera look along -z. All four objects lie on one line through the
    // origin, so only layer, direction and distance can tell them apart.
    camera.object().setLocalRotation(RotationFromAngles({0, 180, 0}));
    Place("far", {-4, 2, -40}, Collider::Shape::Box);
    Collider& near = Place("near", {-1, 0.5, -10});
    Place("other layer", {-0.5, 0.25, -5}).object().layer = "Default";
    Place("behind", {1, -0.5, 10});

    const Vec2 pixel = camera.WorldToScreenPoint(near.object().position());
    EXPECT_TRUE(pixel.x > 195 && pixel.y > 422);
    const Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_EQ(scene->physics().RayCast(ray, "Clickable").value().collider->object().name(), "near");
    near.object().setActive(false);
    EXPECT_EQ(scene->physics().RayCast(ray, "Clickable").value().collider->object().name(), "far");
    // The far box is about 40 units away, beyond the limit of 30, and the near sphere is still
    // switched off.
    EXPECT_FALSE(scene->physics().RayCast(ray, "Clickable", 30));
}

TEST_F(Casts, ABoxTouchesWhatItsSidesSweep) {
    struct Case {
        Collider::Shape shape;
        Vec3 position;
        float yaw;
        std::optional<float> distance;
    };
    using enum Collider::Shape;
    // The swept box reaches 2 sideways, 3 up and 1 ahead. A sphere at x = 2.6 overhangs by 0.6 and
    // is met where it is 0.8 deep: 10 - 1 - 0.8 = 8.2. At (2.8, 3.8) it misses the corner by 1.13
    // against a radius of 1, while a box there is hit. Turned by 45 degrees, the box at 3.3
    // reaches in to 1.886 and is met at 8.886.
    for (const Case& c : {Case{Sphere, {0, 0, 10}, 0, 8}, Case{Sphere, {2.6, 0, 10}, 0, 8.2},
                          Case{Sphere, {2.8, 3.8, 10}, 0, {}}, Case{Box, {2.8, 3.8, 10}, 0, 8},
                          Case{Box, {3.3, 0, 10}, 0, {}}, Case{Box, {3.3, 0, 10}, 45, 8.886}}) {
        SceneObject& target = Place("target", c.position, c.shape).object();
        target.setLocalRotation(RotationFromAngles({0, c.yaw, 0}));
        const auto hit = scene->physics().BoxCast(Vec3(0), {2, 3, 1}, NO_ROTATION, "Clickable");
        // A miss counts as -1 on both sides, so an unexpected hit fails as well as a missing one.
        EXPECT_NEAR(hit ? hit->distance : -1, c.distance.value_or(-1), 1e-3) << c.position.x;
        target.setActive(false);
    }
}

TEST_F(Casts, ATriggerReportsEnteringAndLeavingOnce) {
    struct Counter : Component {
        void WhenTriggerEntered(Collider&) override { ++entered; }
        void WhenTriggerLeft(Collider&) override { ++left; }
        int entered = 0, left = 0;
    };
    Collider& sight = Place("sight", Vec3(0), Collider::Shape::Box);
    sight.isTrigger = sight.roams = true;
    auto& item = Place("item", {0, 0, 5}).object().Add<Counter>();
    // The box reaches 1 around z and the sphere covers 4 to 6, so they touch from z = 3 to z = 7.
    // The step from 3.1 to 6.9 stays inside and must not report a second entry.
    for (const auto& [z, entered, left] :
         {std::tuple{2.9f, 0, 0}, {3.1f, 1, 0}, {6.9f, 1, 0}, {7.1f, 1, 1}}) {
        sight.object().setPosition({0, 0, z});
        Run(0.1);
        EXPECT_EQ(std::pair(item.entered, item.left), std::pair(entered, left)) << z;
    }
}

}  // namespace
}  // namespace Vantle::Testing
