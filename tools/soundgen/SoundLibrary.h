#pragma once

#include "SoundBuffer.h"
#include "SoundSpec.h"

#include <vector>

namespace soundgen {

// Every sound the game looks up, and how a finished sound is levelled.
class SoundLibrary {
public:
    SoundLibrary();

    const std::vector<SoundSpec>& Specs() const { return _specs; }
    // Composes and levels one sound: effects peak at -3 dBFS and fade in and out; music
    // peaks lower, so it sits under the effects.
    static SoundBuffer Render(const SoundSpec& spec);

    static constexpr double EffectPeakDb = -3.0;
    static constexpr double MusicPeakDb = -9.0;

private:
    std::vector<SoundSpec> _specs;
};

} // namespace soundgen
