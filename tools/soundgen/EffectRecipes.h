#pragma once

#include "SoundRecipe.h"

#include <vector>

namespace soundgen {

// The short sound effects: chimes, pops, whooshes, clicks and Foley.
class EffectRecipes {
public:
    static void AddTo(std::vector<SoundRecipe>& recipes);
};

} // namespace soundgen
