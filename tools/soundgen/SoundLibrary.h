#pragma once

#include "SoundBuffer.h"
#include "SoundRecipe.h"

#include <vector>

namespace soundgen {

// Every sound the game looks up, and how a finished sound is levelled.
class SoundLibrary {
public:
    SoundLibrary();

    const std::vector<SoundRecipe>& Recipes() const { return _recipes; }
    // Composes and levels one sound. Each is brought to one loudness while it sounds
    // (effects to EffectLoudnessDb, music well below, so it sits under the effects) unless
    // that would take its peak above the ceiling. Effects also fade in and out.
    static SoundBuffer Render(const SoundRecipe& recipe);

    static constexpr double EffectPeakDb = -3.0;
    static constexpr double EffectLoudnessDb = -15.0;
    static constexpr double MusicPeakDb = -6.0;
    static constexpr double MusicLoudnessDb = -24.0;

private:
    std::vector<SoundRecipe> _recipes;
};

} // namespace soundgen
