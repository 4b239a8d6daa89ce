#pragma once

#include "SoundRecipe.h"

#include <vector>

namespace soundgen {

// Voice-like sounds: the mascot's "wheee"s and the start-menu characters.
class VoiceRecipes {
public:
    static void AddTo(std::vector<SoundRecipe>& recipes);
};

} // namespace soundgen
