#pragma once

#include "SoundRecipe.h"

#include <vector>

namespace soundgen {

// The looping music and ambience tracks, one per world.
class MusicRecipes {
public:
    static void AddTo(std::vector<SoundRecipe>& recipes);
};

} // namespace soundgen
