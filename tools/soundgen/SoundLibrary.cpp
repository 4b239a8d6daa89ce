#include "SoundLibrary.h"

#include "EffectRecipes.h"
#include "MusicRecipes.h"
#include "Rng.h"
#include "VoiceRecipes.h"

namespace soundgen {

SoundLibrary::SoundLibrary() {
    EffectRecipes::AddTo(_specs);
    VoiceRecipes::AddTo(_specs);
    MusicRecipes::AddTo(_specs);
}

SoundBuffer SoundLibrary::Render(const SoundSpec& spec) {
    SoundBuffer buffer(spec.seconds, spec.music ? 2 : 1, spec.loop || spec.music);
    Rng rng(Rng::SeedFor(spec.name));
    spec.compose(buffer, rng);
    if (!buffer.IsLoop()) buffer.FadeEnds(0.006);
    buffer.NormalizePeak(spec.music ? MusicPeakDb : EffectPeakDb);
    return buffer;
}

} // namespace soundgen
