#pragma once

#include <cstdint>
#include <string_view>

namespace soundgen {

// A small deterministic generator (SplitMix64): the same seed gives the same sounds on every
// build. Each sound seeds its own from its name, so adding a sound changes no other.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    static std::uint64_t SeedFor(std::string_view name) {
        std::uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return h;
    }

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // In [0, n).
    int Pick(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(n)) : 0; }
    // White noise in [-1, 1).
    double Noise() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t _state;
};

} // namespace soundgen
