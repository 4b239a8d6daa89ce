/*
 * Steps a scene without objects once and checks that its frame count is 1.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

TEST(SceneSmoke, StepsAnEmptyScene) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::Scene scene(log, clock);
    scene.Step(1.0 / 60);
    EXPECT_EQ(scene.GetTime().FrameCount(), 1);
}
