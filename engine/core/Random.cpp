/*
 * Steps a 64-bit state to give 32-bit numbers, maps them onto ranges, and seeds new generators
 * from a separate counter.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _inc = (seed << 1u) | 1u;
    NextUInt();
    _state += seed;
    NextUInt();
    _freshSeed = seed;
}

Random Random::Fresh() {
    // SplitMix64 over the seed source: consecutive fresh generators get unrelated seeds.
    std::uint64_t z = (_freshSeed += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
    return Random(z ^ (z >> 31u));
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns the shift by 32 that a rot of 0 would need, which is undefined, into a shift
    // by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps the distribution exact.
    const std::uint64_t limit = (0x100000000ULL / span) * span;
    // For a span of 3 the limit is 4294967295, so just the top value is drawn again and the three
    // remainders stay equally likely.
    std::uint64_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    // 24 bits over [0, 2^24 - 1] maps onto [0, 1] with both ends reachable.
    return static_cast<float>(NextUInt() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
