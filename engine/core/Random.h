#pragma once

#include <cstdint>

namespace engine {

// Seedable pseudo-random generator (PCG32), identical on every platform.
class Random {
public:
    static constexpr std::uint64_t DefaultSeed = 0x853c49e6748fea9bULL;

    explicit Random(std::uint64_t seed = DefaultSeed) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both bounds included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();

    // A fresh generator for one shuffle. Each call draws a new seed from this generator's seed
    // source (set by Seed or SetFreshSeed), so shuffles differ from one another while a test
    // that seeds the engine still fixes every one of them.
    Random Fresh();
    void SetFreshSeed(std::uint64_t seed) { _freshSeed = seed; }

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
    std::uint64_t _freshSeed = DefaultSeed;
};

} // namespace engine
