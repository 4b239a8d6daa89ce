#include "framework/animations/CurveEase.h"

#include <gtest/gtest.h>

using namespace orvanta;

TEST(CurveEase, TheCoreIsTheCurvesValueAndTheModesShapeIt) {
    CurveEase ease;
    // An overshoot: up to 1.2 at 0.6, back to 1 at the end.
    ease.Curve = engine::AnimationCurve({{0, 0}, {0.6f, 1.2f}, {1, 1}});
    struct Case {
        EasingMode mode;
        float t;
        float expected;
    };
    const Case cases[] = {
        {EasingMode::EaseIn, 0, 0},           {EasingMode::EaseIn, 0.3f, 0.6f},
        {EasingMode::EaseIn, 0.8f, 1.1f},     {EasingMode::EaseIn, 1, 1},
        {EasingMode::EaseOut, 0.2f, -0.1f},   // 1 - core(0.8): the overshoot mirrored
        {EasingMode::EaseOut, 0.7f, 0.4f},    // 1 - core(0.3)
        {EasingMode::EaseInOut, 0.15f, 0.3f}, // core(0.3) / 2
    };
    for (const auto& c : cases) {
        ease.SetEasingMode(c.mode);
        EXPECT_NEAR(ease.FunctionAndMode(c.t), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.t;
    }
    // The curve is read at every evaluation, so replacing it takes effect at once.
    ease.SetEasingMode(EasingMode::EaseIn);
    ease.Curve = engine::AnimationCurve({{0, 0}, {1, 2}});
    EXPECT_NEAR(ease.FunctionAndMode(0.5f), 1, 1e-5f);
    EXPECT_FLOAT_EQ(CurveEase().FunctionAndMode(0.5f), 0) << "an empty curve";
}
