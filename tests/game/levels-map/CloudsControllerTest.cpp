/*
 * Checks that clouds move by a fixed step per frame, not by elapsed time, and start again at the
 * left once past the right edge.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/levels-map/CloudsController.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(Clouds, DriftFiveUnitsAFrameWhateverItsLengthAndWrapPastTheRightEdge) {
    test::TestWorld world;
    auto& clouds = world.Scene().CreateObject("Clouds").AddComponent<game::CloudsController>();
    engine::Transform& near = world.Scene().CreateObject("Near").GetTransform();
    engine::Transform& edge = world.Scene().CreateObject("Edge").GetTransform();
    near.SetLocalPosition({0, 400, 0});
    edge.SetLocalPosition({1299, 300, 0});
    // One cloud is far from the edge and one is a single unit short of it, so the same frames
    // cover drifting and wrapping.
    clouds.Clouds = {near, edge};
    world.StepFrames(1);
    EXPECT_EQ(near.GetLocalPosition().x, 5.0f);
    EXPECT_EQ(edge.GetLocalPosition().x, 1304.0f);
    world.StepFrames(1, 0.1); // a long frame moves them no further
    EXPECT_EQ(near.GetLocalPosition().x, 10.0f);
    // The first frame left it at 1304. The next puts it back at -1300 and adds the usual 5, giving
    // -1295.
    EXPECT_EQ(edge.GetLocalPosition().x, -1295.0f) << "past 1300 it starts again at -1300";
    EXPECT_EQ(edge.GetLocalPosition().y, 300.0f);
}

} // namespace
