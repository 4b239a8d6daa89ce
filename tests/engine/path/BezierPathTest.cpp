/*
 * Checks the length of a Bezier path and how t and anchor indices map to points on it. Each test
 * builds a fresh PathWorld, sets local anchors and then queries the path. The path's object sits
 * at (1000, 500), so the expected points are the local ones plus that offset.
 */
#include "engine/path/BezierPath.h"

#include "engine/core/Scene.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The world comes first because the references below are initialised from it, in declaration
// order.
struct PathWorld {
    test::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
    BezierPath* path = nullptr;
    PathWorld() {
        SceneObject& o = scene.CreateObject("Path");
        o.GetTransform().SetLocalPosition({1000, 500, 0});
        path = &o.AddComponent<BezierPath>();
    }
};
} // namespace

TEST(BezierPath, StraightSegmentsRunInProportionToLength) {
    PathWorld w;
    // Two straight segments of lengths 100 and 300 (handles on the line).
    w.path->SetAnchors({{{0, 0, 0}, {}, {}}, {{100, 0, 0}, {}, {}}, {{100, 300, 0}, {}, {}}});
    EXPECT_NEAR(w.path->GetLength(), 400, 0.5f);
    EXPECT_FLOAT_EQ(w.path->GetTByPointIndex(0), 0);
    // 100 of 400 units lie before anchor 1; counting anchors instead would give 0.5.
    EXPECT_NEAR(w.path->GetTByPointIndex(1), 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(w.path->GetTByPointIndex(2), 1);
    EXPECT_FLOAT_EQ(w.path->GetTByPointIndex(9), 1); // clamped

    struct Case {
        float t;
        Vector3 world;
    };
    // Values of t outside 0 to 1 answer the nearest end.
    const Case cases[] = {
        {-1, {1000, 500, 0}}, {0, {1000, 500, 0}}, {1, {1100, 800, 0}}, {2, {1100, 800, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 p = w.path->GetPointAt(c.t);
        EXPECT_NEAR(p.x, c.world.x, 1e-3f) << c.t;
        EXPECT_NEAR(p.y, c.world.y, 1e-3f) << c.t;
    }
    // Anchor 1's t lands on anchor 1.
    const Vector3 mid = w.path->GetPointAt(w.path->GetTByPointIndex(1));
    EXPECT_NEAR(mid.x, 1100, 0.5f);
    EXPECT_NEAR(mid.y, 500, 0.5f);
}

TEST(BezierPath, CurvedSegmentPassesThroughItsHandlesPull) {
    PathWorld w;
    // Handles are offsets from their own anchor, so the control points are (0, 100) and (200,
    // 100).
    w.path->SetAnchors({{{0, 0, 0}, {}, {0, 100, 0}}, {{200, 0, 0}, {0, 100, 0}, {}}});
    // The arch bulges upwards: its top is 75 (3/4 of the handle height) at the middle.
    const Vector3 top = w.path->GetPointAt(0.5f);
    EXPECT_NEAR(top.x, 1100, 1.0f);
    EXPECT_NEAR(top.y, 575, 1.0f);
    EXPECT_GT(w.path->GetLength(), 200);
}

TEST(BezierPath, DegeneratePathsAnswerTheirOnlyPoint) {
    PathWorld w;
    // No anchors have been set yet.
    EXPECT_FLOAT_EQ(w.path->GetTByPointIndex(0), 0);
    w.path->SetAnchors({{{5, 5, 0}, {}, {}}});
    EXPECT_FLOAT_EQ(w.path->GetTByPointIndex(0), 0);
    EXPECT_NEAR(w.path->GetPointAt(0.5f).x, 1005, 1e-3f);
}
