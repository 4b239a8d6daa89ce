// Transform placement: local and world round trips, flips, reparenting, flat (z scale 0) objects.
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using test::TestWorld;

// The tolerance applies to x, y and z separately, and what names the failing case in the output.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Catches the infinities and NaN that dividing by a zero scale would give.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The parent is set at creation and the values afterwards, so the whole placement is local to that
// parent; without one it is the world placement.
Transform& Make(TestWorld& world, const char* name, const Placement& p,
                Transform* parent = nullptr) {
    Transform& t = world.Scene().CreateObject(name, parent).GetTransform();
    t.SetLocalPosition(p.position);
    t.SetLocalEulerAngles(p.euler);
    t.SetLocalScale(p.scale);
    return t;
}

TEST(Transform, ZRotationTurnsCounterClockwiseAndFlipsMirror) {
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 point;
        Vector3 expected;
    };
    // The last case fixes the order of the axes: z turns (10, 0, 0) onto (0, 10, 0), then x 180
    // flips that to (0, -10, 0). With x first the point would stay put and end at (0, 10, 0).
    const std::vector<Case> cases{
        {"z 90 turns x onto y", {0, 0, 90}, {10, 0, 0}, {0, 10, 0}},
        {"z -90", {0, 0, -90}, {10, 0, 0}, {0, -10, 0}},
        {"z 180", {0, 0, 180}, {3, 4, 0}, {-3, -4, 0}},
        {"x 180 mirrors y", {180, 0, 0}, {3, 4, 0}, {3, -4, 0}},
        {"y 180 mirrors x", {0, 180, 0}, {3, 4, 0}, {-3, 4, 0}},
        {"x 180 after z 90", {180, 0, 90}, {10, 0, 0}, {0, -10, 0}},
    };
    TestWorld world;
    for (const auto& c : cases) {
        // The offset position shows that the turn happens about the object's own origin: z 90
        // sends (10, 0, 0) to (100, 210, 0).
        Transform& t = Make(world, c.what, {{100, 200, 0}, c.euler, {1, 1, 1}});
        ExpectNear(t.TransformPoint(c.point), Vector3{100, 200, 0} + c.expected, c.what);
        ExpectNear(t.InverseTransformPoint(Vector3{100, 200, 0} + c.expected), c.point, c.what);
    }
}

TEST(Transform, LocalRotationSurvivesAQuaternionRoundTrip) {
    // SetLocalRotation stores Euler angles read back from the quaternion; the placement must
    // not change, whatever angles come back (flips and the x = +-90 degree lock included).
    const std::vector<Vector3> angles{{0, 0, 0},    {0, 0, 90},      {0, 0, -135},   {180, 0, 0},
                                      {0, 180, 0},  {90, 0, 0},      {-90, 0, 30},   {90, 45, 10},
                                      {30, 40, 50}, {170, -100, 20}, {-45, 200, 359}};
    TestWorld world;
    Transform& t = world.Scene().CreateObject("Turned").GetTransform();
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
        const Quaternion q = Quaternion::Euler(e);
        t.SetLocalRotation(q);
        // Turned vectors are compared instead of angles, because different Euler triples can
        // describe the same rotation, as can a quaternion and its negative. The three axes pin the
        // rotation down completely.
        for (const Vector3 v :
             {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{3, -2, 5}})
            ExpectNear(t.GetLocalRotation() * v, q * v, "rotation round trip", 2e-3f);
        const Vector3 back = t.GetLocalEulerAngles();
        EXPECT_TRUE(Finite(back));
    }
}

TEST(Transform, WorldAndLocalRoundTripUnderRotatedScaledParents) {
    // The last parent is flat, so undoing its scale must cope with a z of 0; the finite check
    // below is there for it.
    const std::vector<Placement> parents{
        {{100, 50, 0}, {0, 0, 90}, {2, 2, 1}},
        {{-30, 10, 5}, {0, 0, 30}, {0.5f, 3, 1}},
        {{0, 0, 0}, {180, 0, 0}, {1, 1, 1}},
        {{7, 7, 0}, {0, 180, 45}, {2, 2, 0}},
    };
    for (const auto& pp : parents) {
        TestWorld world;
        // A turned and scaled root above the parent makes the conversions go through two levels
        // instead of one.
        Transform& root = Make(world, "Root", {{10, 20, 0}, {0, 0, 15}, {1.5f, 1.5f, 1}});
        Transform& parent = Make(world, "Parent", pp, &root);
        Transform& child = Make(world, "Child", {{10, 0, 0}, {0, 0, 20}, {1, 1, 1}}, &parent);

        const Vector3 world1 = child.GetPosition();
        EXPECT_TRUE(Finite(world1));
        // Taking the child's world position back into the parent's space must give the local
        // position it was made with.
        ExpectNear(parent.InverseTransformPoint(world1), {10, 0, 0}, "point round trip");

        // Under the flat parent only z 0 can be reached, as its z scale wipes out local z and both
        // it and the root lie at z 0.
        child.SetPosition({300, -40, 0});
        ExpectNear(child.GetPosition(), {300, -40, 0}, "world position set");

        const Quaternion target = Quaternion::Euler({0, 0, 75});
        child.SetRotation(target);
        const Vector3 axis = child.GetRotation() * Vector3{1, 0, 0};
        ExpectNear(axis, target * Vector3{1, 0, 0}, "world rotation set");
    }

    TestWorld world;
    Transform& parent = Make(world, "Parent", {{100, 50, 0}, {0, 0, 90}, {2, 2, 1}});
    Transform& child = Make(world, "Child", {{10, 0, 0}, {0, 0, 0}, {3, 0.5f, 1}}, &parent);
    // The parent doubles (10, 0, 0) to (20, 0, 0), turns it to (0, 20, 0) and adds (100, 50, 0),
    // giving (100, 70, 0).
    ExpectNear(child.GetPosition(), {100, 70, 0}, "scaled and turned by the parent");
    // Scales multiply per axis along the chain: 2 * 3, 2 * 0.5 and 1 * 1.
    ExpectNear(child.GetLossyScale(), {6, 1, 1}, "lossy scale");
    ExpectNear(child.GetEulerAngles(), {0, 0, 90}, "world euler");
}

TEST(Transform, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    TestWorld world;
    Transform& from = Make(world, "From", {{50, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    Transform& to = Make(world, "To", {{0, 100, 0}, {0, 0, 90}, {2, 2, 1}});
    Transform& item = Make(world, "Item", {{10, 0, 0}, {0, 0, 10}, {1, 1, 1}}, &from);
    Transform& other = Make(world, "Other", {{10, 0, 0}, {0, 0, 10}, {1, 1, 1}}, &from);

    const Vector3 worldBefore = item.GetPosition();
    // A point away from the origin also moves if the rotation or scale changes, which the position
    // alone would not show.
    const Vector3 tipBefore = item.TransformPoint({5, 5, 0});
    // The new parent is turned by 90 degrees and scaled by 2, so item's local values must all
    // change to keep it in place.
    item.SetParent(&to, true);
    EXPECT_EQ(item.GetParent(), &to);
    ExpectNear(item.GetPosition(), worldBefore, "position kept");
    ExpectNear(item.TransformPoint({5, 5, 0}), tipBefore, "placement kept");
    ExpectNear(item.GetLossyScale(), {1, 1, 1}, "scale kept");

    other.SetParent(&to, false);
    ExpectNear(other.GetLocalPosition(), {10, 0, 0}, "local kept");
    // The unchanged (10, 0, 0) is doubled and turned to (0, 20, 0), then moved by the parent's (0,
    // 100, 0).
    ExpectNear(other.GetPosition(), {0, 120, 0}, "so it moves with the new parent");

    item.SetParent(nullptr, true);
    EXPECT_EQ(item.GetParent(), nullptr);
    ExpectNear(item.GetPosition(), worldBefore, "back at the top level");
    // Both children have left: item is at the top level and other is under to.
    EXPECT_EQ(from.GetChildCount(), 0);
    EXPECT_EQ(to.GetChildCount(), 1);

    // other is a child of to, so this would close a loop. The call is refused with a log line and
    // to keeps its place at the top level.
    to.SetParent(&other, true);
    EXPECT_TRUE(world.LogContains("cannot make an object a child of itself"));
    EXPECT_EQ(to.GetParent(), nullptr);
}

TEST(Transform, AZeroZScaleKeepsXAndYFiniteWhenConvertingAndReparenting) {
    // The flat scale is combined with no turn, a mirror by negative x scale under a z turn, and
    // flips about x and y.
    const std::vector<Placement> flats{
        {{200, 100, 0}, {0, 0, 0}, {0.95f, 0.95f, 0}},
        {{200, 100, 0}, {0, 0, 30}, {-1, 1, 0}},
        {{200, 100, 0}, {180, 0, 0}, {2, 2, 0}},
        {{200, 100, 0}, {0, 180, 0}, {1, 1, 0}},
    };
    for (const auto& flat : flats) {
        TestWorld world;
        Transform& box = Make(world, "Box", flat);
        // In the first case the point lies (60, 30) from the box, so local x is 60 / 0.95, about
        // 63.16.
        const Vector3 local = box.InverseTransformPoint({260, 130, 0});
        EXPECT_TRUE(Finite(local));
        // Only x and y are carried back; z goes in as 0, because a flat box cannot tell the depth
        // of a point.
        ExpectNear(box.TransformPoint({local.x, local.y, 0}), {260, 130, 0}, "x/y round trip");

        Transform& toy = Make(world, "Toy", {{260, 130, 0}, {0, 0, 0}, {1, 1, 1}});
        // Keeping the world placement means dividing by the box's scale, whose z is 0, so both
        // position and scale could turn infinite here.
        toy.SetParent(&box, true);
        EXPECT_TRUE(Finite(toy.GetLocalPosition()));
        EXPECT_TRUE(Finite(toy.GetLocalScale()));
        // Just x and y are compared, the two axes that survive the flat scale.
        const Vector3 onScreen = toy.GetPosition();
        EXPECT_NEAR(onScreen.x, 260, 1e-3f);
        EXPECT_NEAR(onScreen.y, 130, 1e-3f);

        // And out again, keeping the place on screen.
        toy.SetParent(nullptr, true);
        // Leaving the flat box works out a new local scale, so it is checked again.
        EXPECT_TRUE(Finite(toy.GetLocalScale()));
        EXPECT_NEAR(toy.GetPosition().x, 260, 1e-3f);
        EXPECT_NEAR(toy.GetPosition().y, 130, 1e-3f);
    }
}

} // namespace
