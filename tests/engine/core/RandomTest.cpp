// The engine's random numbers: seeded determinism, bounds, and fresh generators for shuffles.
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using engine::Random;

// Draw advances the caller's generator through the reference, so a second call on the same
// generator continues the sequence where the first stopped.
std::vector<int> Draw(Random& r, int count, int min, int maxExclusive) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(r.Range(min, maxExclusive));
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(1234);
    Random b(1234);
    Random c(1235);
    const auto first = Draw(a, 50, 0, 1000);
    EXPECT_EQ(first, Draw(b, 50, 0, 1000));
    EXPECT_NE(first, Draw(c, 50, 0, 1000));
    // Fifty values are already drawn from a, so this only passes if Seed rewinds the whole state
    // to the start.
    a.Seed(1234);
    EXPECT_EQ(Draw(a, 50, 0, 1000), first);
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndReachEveryOtherValue) {
    struct Case {
        int min;
        int maxExclusive;
    };
    for (const Case c :
         {Case{1, 3}, Case{5, 10}, Case{-1000, 500}, Case{3, 5}, Case{0, 1}, Case{-3, 0}}) {
        // A fixed seed keeps the outcome repeatable; 20000 draws leave the widest range here, 1500
        // values, about 13 draws per value.
        Random r(99);
        std::set<int> seen;
        for (int v : Draw(r, 20000, c.min, c.maxExclusive)) {
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            seen.insert(v);
        }
        // With the bounds asserted above, the count can only match if no value is missing: {-3, 0}
        // needs -3, -2 and -1, so 3.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min)
            << c.min << ".." << c.maxExclusive;
    }
    Random r;
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range gives its minimum";
    EXPECT_EQ(r.Range(7, 2), 7);
}

TEST(Random, FloatRangesIncludeBothBounds) {
    // Seeds whose first value is exactly 1 and exactly 0.
    constexpr unsigned long long topSeed = 26551481;
    // Both seeds hold only for the present way a seed becomes the first float; changing the
    // generator calls for finding new ones.
    constexpr unsigned long long bottomSeed = 55392234;
    struct Case {
        float min;
        float max;
    };
    for (const Case c : {Case{0, 1}, Case{0.1f, 0.7f}, Case{-2.5f, 9.3f}, Case{0, 359},
                         Case{1.0f / 3, 2.0f / 3}}) {
        Random top(topSeed);
        // Compared without a tolerance, so rounding in bounds such as 0.1f and 0.7f must neither
        // miss nor pass the end.
        EXPECT_EQ(top.Range(c.min, c.max), c.max) << c.min << ".." << c.max;
        Random bottom(bottomSeed);
        EXPECT_EQ(bottom.Range(c.min, c.max), c.min) << c.min << ".." << c.max;
        Random any(5);
        for (int i = 0; i < 10000; ++i) {
            const float v = any.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
        }
    }
}

TEST(Random, FreshGeneratorsDifferFromEachOtherAndFollowTheSeed) {
    // The source is taken by reference, so each Fresh call moves it on and the four generators can
    // differ.
    auto shuffles = [](Random& source) {
        std::vector<std::vector<int>> out;
        for (int i = 0; i < 4; ++i) {
            Random fresh = source.Fresh();
            out.push_back(Draw(fresh, 8, 0, 100));
        }
        return out;
    };
    Random a(42);
    const auto first = shuffles(a);
    for (std::size_t i = 1; i < first.size(); ++i)
        EXPECT_NE(first[i], first[0]) << "fresh generator " << i;

    Random b(42);
    EXPECT_EQ(shuffles(b), first) << "seeding the source fixes every fresh generator";
    Random c(43);
    EXPECT_NE(shuffles(c), first);

    Random d(7);
    // d and e have different seeds, so equal shuffles can only come from the shared fresh seed.
    d.SetFreshSeed(1000);
    Random e(8);
    e.SetFreshSeed(1000);
    EXPECT_EQ(shuffles(d), shuffles(e)) << "the fresh seed alone decides";
    // Drawing fresh generators leaves the source's own sequence alone.
    Random f(42);
    // g is the control: it has f's seed but hands out no fresh generators.
    Random g(42);
    (void)shuffles(f);
    EXPECT_EQ(Draw(f, 20, 0, 100), Draw(g, 20, 0, 100));
}

} // namespace
