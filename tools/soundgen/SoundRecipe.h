#pragma once

#include <functional>
#include <string>

namespace soundgen {

class Rng;
class SoundBuffer;

// One sound or music track: its exact resource name and how to make it.
struct SoundRecipe {
    std::string name;
    double seconds = 0;
    bool music = false; // stereo, quieter, always a loop
    bool loop = false;
    std::function<void(SoundBuffer&, Rng&)> compose;
};

} // namespace soundgen
