#pragma once

#include <cstddef>
#include <vector>

namespace test {

// An Ogg Vorbis stream of a stereo tone: 440 Hz on the left, 880 Hz on the right, at half
// of full scale.
std::vector<std::byte> EncodeTone(int rate, long frames);

} // namespace test
