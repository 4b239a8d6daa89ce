/*
 * Checks the easing functions by number: known values, the shape of the overshoot, the way modes
 * combine with a curve, and the behaviour on bad input. Each class supplies a core curve, and
 * FunctionAndMode shapes it by the mode set: EaseIn gives core(t), EaseOut gives 1 - core(1 - t),
 * and the other two join halves of these. Most checks go through a helper that evaluates a new
 * object, while the rest keep one object to see its settings take effect.
 */
#include "framework/animations/BackEase.h"
#include "framework/animations/BounceEase.h"
#include "framework/animations/CircleEase.h"
#include "framework/animations/CubicEase.h"
#include "framework/animations/ElasticEase.h"
#include "framework/animations/ExponentialEase.h"
#include "framework/animations/Linear.h"
#include "framework/animations/PowerEase.h"
#include "framework/animations/QuadraticEase.h"
#include "framework/animations/QuarticEase.h"
#include "framework/animations/QuinticEase.h"
#include "framework/animations/SineEase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace orvanta;

namespace {
const EasingMode kModes[] = {EasingMode::EaseIn, EasingMode::EaseOut, EasingMode::EaseInOut, EasingMode::EaseOutIn};

// Each call builds a new E, so it sees the default parameters and nothing carries over from an
// earlier evaluation.
template <class E> float Eval(float t, EasingMode mode) {
    E e;
    e.SetEasingMode(mode);
    return e.FunctionAndMode(t);
}
} // namespace

TEST(Easing, LinearIsTheIdentityInEveryMode) {
    // The step is 1/16, which a float holds exactly, so the loop reaches 1 without rounding and
    // includes it.
    for (EasingMode mode : kModes)
        for (float t = 0; t <= 1.0f; t += 0.0625f) EXPECT_NEAR(Eval<Linear>(t, mode), t, 1e-6f);
}

TEST(Easing, KnownValues) {
    struct Case {
        const char* what;
        float value;
        float expected;
    };
    // Cubic in-out at 0.25 is core(0.5) / 2 = 0.125 / 2, and at 0.75 it is the mirror, 1 - 0.0625.
    // The exponential is exactly 0 at 0 but jumps to 2^-10 just above it, and the elastic does not
    // quite start at 0.
    const Case cases[] = {
        {"cubic out 0.5", Eval<CubicEase>(0.5f, EasingMode::EaseOut), 0.875f},
        {"cubic in-out 0.25", Eval<CubicEase>(0.25f, EasingMode::EaseInOut), 0.0625f},
        {"cubic in-out 0.75", Eval<CubicEase>(0.75f, EasingMode::EaseInOut), 0.9375f},
        {"quadratic in 0.5", Eval<QuadraticEase>(0.5f, EasingMode::EaseIn), 0.25f},
        {"quartic in 0.5", Eval<QuarticEase>(0.5f, EasingMode::EaseIn), 0.0625f},
        {"quintic in 0.5", Eval<QuinticEase>(0.5f, EasingMode::EaseIn), 0.03125f},
        {"sine in 1", Eval<SineEase>(1.0f, EasingMode::EaseIn), 1.0f},
        {"circle in 1", Eval<CircleEase>(1.0f, EasingMode::EaseIn), 1.0f},
        {"exponential in 0", Eval<ExponentialEase>(0.0f, EasingMode::EaseIn), 0.0f},
        {"exponential in 1", Eval<ExponentialEase>(1.0f, EasingMode::EaseIn), 1.0f},
        {"exponential just above 0", Eval<ExponentialEase>(1e-7f, EasingMode::EaseIn), std::pow(2.0f, -10.0f)},
        {"elastic in 1", Eval<ElasticEase>(1.0f, EasingMode::EaseIn), 1.0f},
        {"elastic in 0", Eval<ElasticEase>(0.0f, EasingMode::EaseIn), -0.000488f},
        {"bounce in 0", Eval<BounceEase>(0.0f, EasingMode::EaseIn), 0.0f},
        {"bounce in 1", Eval<BounceEase>(1.0f, EasingMode::EaseIn), 1.0f},
        {"bounce in 0.5", Eval<BounceEase>(0.5f, EasingMode::EaseIn), 0.234375f},
        {"back in 0", Eval<BackEase>(0.0f, EasingMode::EaseIn), 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 2e-6f) << c.what;
}

TEST(Easing, BackDipsBelowZeroInAndOvershootsOut) {
    float minIn = 1, maxOut = 0, argMin = 0;
    // Counts in whole numbers and divides, so rounding does not build up over the thousand steps
    // and t ends at exactly 1.
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float in = Eval<BackEase>(t, EasingMode::EaseIn);
        if (in < minIn) {
            minIn = in;
            argMin = t;
        }
        maxOut = std::max(maxOut, Eval<BackEase>(t, EasingMode::EaseOut));
    }
    EXPECT_NEAR(minIn, -0.1f, 0.01f);
    EXPECT_NEAR(argMin, 0.42f, 0.02f);
    // Out mirrors in, so a dip to about -0.1 becomes a peak of about 1.1.
    EXPECT_GT(maxOut, 1.05f);
    EXPECT_NEAR(Eval<BackEase>(1.0f, EasingMode::EaseIn), 1.0f, 1e-6f);
}

TEST(Easing, PowerWithDefaultPowerIsOneEverywhere) {
    // The default behaves as a power of 0, which gives 1 even at t 0.
    for (float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(Eval<PowerEase>(t, EasingMode::EaseIn), 1.0f) << t;
    PowerEase p;
    p.SetPower(2);
    EXPECT_FLOAT_EQ(p.FunctionAndMode(0.5f), 0.25f);
}

TEST(Easing, HalfwayIsOneHalfForCoresFromZeroToOne) {
    std::vector<std::unique_ptr<EasingFunctionBase>> cores;
    cores.push_back(std::make_unique<QuadraticEase>());
    cores.push_back(std::make_unique<CubicEase>());
    cores.push_back(std::make_unique<QuarticEase>());
    cores.push_back(std::make_unique<QuinticEase>());
    cores.push_back(std::make_unique<ExponentialEase>());
    cores.push_back(std::make_unique<BounceEase>());
    // At 0.5 in-out gives core(1) / 2 and out-in gives (1 - core(0)) / 2, so both are one half
    // only for a core that runs from 0 to 1. ElasticEase, at -0.000488 for 0, would not fit.
    for (auto& e : cores)
        for (EasingMode mode : {EasingMode::EaseInOut, EasingMode::EaseOutIn}) {
            e->SetEasingMode(mode);
            EXPECT_FLOAT_EQ(e->FunctionAndMode(0.5f), 0.5f);
        }
}

TEST(Easing, ModeChangesTakeEffectOnTheNextEvaluation) {
    CubicEase e;
    EXPECT_FLOAT_EQ(e.FunctionAndMode(0.5f), 0.125f);
    e.SetEasingMode(EasingMode::EaseOut);
    EXPECT_FLOAT_EQ(e.FunctionAndMode(0.5f), 0.875f);
}

TEST(Easing, UnknownModeFailsWithMissingKey) {
    CubicEase e;
    // Setting the mode accepts any value. The exception comes only from the evaluation, where the
    // mode is looked up.
    e.SetEasingMode(static_cast<EasingMode>(7));
    EXPECT_THROW(e.FunctionAndMode(0.5f), std::out_of_range);
}

TEST(Easing, CircleOutsideTheUnitRangeIsNotANumber) {
    // The circle takes the root of 1 - t * t, here 1 - 2.25, which is negative. The input is not
    // clamped first.
    EXPECT_TRUE(std::isnan(Eval<CircleEase>(1.5f, EasingMode::EaseIn)));
}
