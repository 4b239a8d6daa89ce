/*
 * Checks the burst shown for a right answer, first with the skeleton file from the game's
 * resources and then with no skeleton at all. In both cases an instance made from the template
 * must end up hidden, so that it doesn't stay on the screen.
 */
#include "game/sorting-core/CorrectAnswerBurst.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The folder comes from a macro that the build has to define.
const std::string Resources = SORTING_GAME_RESOURCES;

TEST(CorrectAnswerBurst, TheShippedBurstPlaysAboutSixTenthsOfASecondThenHides) {
    test::TestWorld world;
    auto data = engine::SkeletonData::LoadFile(
        Resources + "/" + game::CorrectAnswerBurst::SkeletonPath, world.Log());
    ASSERT_TRUE(data);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Warning), 0u);
    const auto& animations = data->GetAnimations();
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].name, "animation");
    EXPECT_NEAR(animations[0].duration, 0.6f, 0.05f);

    auto burstTemplate = game::CorrectAnswerBurst::MakeTemplate(data, nullptr);
    engine::SceneObject& burst = burstTemplate->Instantiate(world.Scene());
    world.StepSeconds(0.3);
    EXPECT_TRUE(burst.IsActiveSelf());
    // 0.7 s in total, past the end even if the animation lasts the full 0.65 s that the tolerance
    // allows.
    world.StepSeconds(0.4);
    EXPECT_FALSE(burst.IsActiveSelf()) << "hidden once its animation has ended";
}

TEST(CorrectAnswerBurst, WithoutItsAnimationItHidesWithALogLine) {
    test::TestWorld world;
    // The null skeleton data leaves nothing to play, so the burst must hide without waiting for an
    // animation to end.
    auto burstTemplate = game::CorrectAnswerBurst::MakeTemplate(nullptr, nullptr);
    engine::SceneObject& burst = burstTemplate->Instantiate(world.Scene());
    world.StepFrames(2);
    EXPECT_FALSE(burst.IsActiveSelf());
    EXPECT_TRUE(world.LogContains("no animation"));
}

} // namespace
