#pragma once

#include <cstddef>
#include <filesystem>

namespace soundgen {

class SoundBuffer;

// Writes Ogg Vorbis files: the long tracks, which the game streams instead of holding them
// decoded.
class OggFile {
public:
    // Variable bit rate at libvorbis's quality scale (-0.1 to 1); 0.3 is about 110 kbit/s
    // for stereo, transparent for our soft synthesised music.
    static constexpr float Quality = 0.3f;

    // A loop is written with this many frames of its end before its start and of its start
    // after its end, and marked with LOOPSTART and LOOPLENGTH: lossy coding then has no edge
    // at the join, and a player that loops between the marks joins it seamlessly. More than
    // Vorbis's longest block (2048 frames).
    static constexpr std::size_t LoopPadFrames = 4096;

    static bool Write(const std::filesystem::path& path, const SoundBuffer& sound);
};

} // namespace soundgen
