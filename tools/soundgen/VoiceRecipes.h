#pragma once

#include "SoundSpec.h"

#include <vector>

namespace soundgen {

// Voice-like sounds: the mascot's "wheee"s and the start-menu characters.
class VoiceRecipes {
public:
    static void AddTo(std::vector<SoundSpec>& specs);
};

} // namespace soundgen
