/*
 * Checks curve evaluation at keys, between them and outside their range, for linear, step and
 * smooth interpolation. Smooth curves get their slopes from AutoSlopes before they are sampled;
 * the last test also covers unsorted keys, two keys at one time and a curve without keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AnimationCurve, SamplesAtAndBetweenKeysForEachInterpolation) {
    auto curve = [](KeyInterpolation k) {
        AnimationCurve c({{0, 0, k}, {1, 10, k}, {3, 20, k}});
        c.AutoSlopes();
        return c;
    };
    struct Case {
        KeyInterpolation kind;
        float time;
        float expected;
    };
    const Case cases[] = {
        // before, at and after the keys: the keys' own values
        {KeyInterpolation::Linear, -1, 0},
        {KeyInterpolation::Linear, 0, 0},
        {KeyInterpolation::Linear, 1, 10},
        {KeyInterpolation::Linear, 3, 20},
        {KeyInterpolation::Linear, 9, 20},
        {KeyInterpolation::Step, 1, 10},
        {KeyInterpolation::Smooth, 1, 10},
        {KeyInterpolation::Smooth, 3, 20},
        // between the keys
        {KeyInterpolation::Linear, 0.25f, 2.5f},
        {KeyInterpolation::Linear, 2, 15},
        {KeyInterpolation::Step, 0.99f, 0},
        {KeyInterpolation::Step, 2.5f, 10},
        // smooth: flat at the first key, slope (20 - 0) / 3 at the middle key (Hermite)
        {KeyInterpolation::Smooth, 0.5f, 0.125f * 0 + 0.5f * 10 - 0.125f * 1 * (20.0f / 3)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(curve(c.kind).Evaluate(c.time), c.expected, 1e-4f)
            << "interpolation " << static_cast<int>(c.kind) << " at " << c.time;
}

TEST(AnimationCurve, TwoSmoothKeysEaseInAndOut) {
    AnimationCurve c({{0, 0, KeyInterpolation::Smooth}, {1, 10, KeyInterpolation::Smooth}});
    c.AutoSlopes();
    EXPECT_NEAR(c.Evaluate(0.5f), 5, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.25f), 1.5625f, 1e-5f); // 3u^2 - 2u^3
    // The straight line would be at 0.5 here and the bound is half of that, 0.25; the easing
    // formula gives about 0.07.
    EXPECT_LT(c.Evaluate(0.05f), 0.5f * 0.5f);      // starts slower than a straight line
}

TEST(AnimationCurve, KeysAtOneTimeJumpAndUnsortedKeysAreSorted) {
    // The two keys at time 1 keep their given order: the first segment runs from 0 to 5, giving
    // 2.5 halfway, and the next from 50 to 60, giving 55.
    AnimationCurve c({{1, 5}, {0, 0}, {1, 50}, {2, 60}});
    EXPECT_NEAR(c.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.5f), 55, 1e-5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}
