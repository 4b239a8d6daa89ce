#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

struct GameRun {
    int exitCode = -1; // 128 + signal when it was killed
    std::string out;
    std::string err;
};

// Runs sorting-game with the arguments (no shell), its output captured. Its data folder is a
// temporary one, so test runs never touch the user's options.
GameRun RunGame(const std::vector<std::string>& args);

// A path in the test's temporary folder; ctest runs cases in parallel processes, so names carry
// the process id.
std::string TempPath(const std::string& name);
std::string WriteTemp(const std::string& name, const std::string& text);
std::string ReadFile(const std::string& path);
// How often `what` occurs in `text` (a log, for example).
std::size_t CountOf(const std::string& text, const std::string& what);

// Pixels of a PNG screenshot within 12 of a colour (0xRRGGBB) in every channel; -1 when the
// file cannot be read.
int CountColour(const std::string& path, unsigned rgb);

} // namespace e2e
