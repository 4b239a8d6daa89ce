/*
 * Collects the recipes and renders each into a levelled buffer. The random seed comes from the
 * recipe's name, so renaming a sound changes its random details.
 */
#include "SoundLibrary.h"

#include "EffectRecipes.h"
#include "MusicRecipes.h"
#include "Rng.h"
#include "VoiceRecipes.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

SoundLibrary::SoundLibrary() {
    EffectRecipes::AddTo(_recipes);
    VoiceRecipes::AddTo(_recipes);
    MusicRecipes::AddTo(_recipes);
}

SoundBuffer SoundLibrary::Render(const SoundRecipe& recipe) {
    SoundBuffer buffer(recipe.seconds, recipe.music ? 2 : 1, recipe.loop || recipe.music);
    Rng rng(Rng::SeedFor(recipe.name));
    recipe.compose(buffer, rng);
    if (!buffer.IsLoop()) buffer.FadeEnds(0.006);
    const double ceiling = recipe.music ? MusicPeakDb : EffectPeakDb;
    const double loudness = recipe.music ? MusicLoudnessDb : EffectLoudnessDb;
    // The smaller gain wins: an effect with peak 0.5 and loudness 0.1 could take 1.42 or 1.78, and
    // gets 1.42. Silence is not scaled.
    if (const double peak = buffer.Peak(), loud = buffer.ActiveRms(); peak > 0 && loud > 0)
        buffer.Scale(std::min(std::pow(10.0, ceiling / 20) / peak, std::pow(10.0, loudness / 20) / loud));
    return buffer;
}

} // namespace soundgen
