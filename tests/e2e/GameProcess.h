#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <sys/types.h>

namespace e2e {

struct GameRun {
    int exitCode = -1; // 128 + signal when it was killed
    std::string out;
    std::string err;
};

// Runs sorting-game with the arguments (no shell), its output captured. Its data folder is a
// temporary one, so test runs never touch the user's options.
GameRun RunGame(const std::vector<std::string>& args);

// How a run differs from the usual one.
struct RunSettings {
    std::vector<std::pair<std::string, std::string>> env; // set in the game's environment
    std::function<void()> inChild; // runs in the forked child just before exec (limits, user)
};
GameRun RunGame(const std::vector<std::string>& args, const RunSettings& settings);

// A game started in the background, for tests that act while it runs.
class BackgroundGame {
public:
    BackgroundGame(const std::vector<std::string>& args, const RunSettings& settings = {});
    ~BackgroundGame(); // kills the game when it still runs
    BackgroundGame(const BackgroundGame&) = delete;
    BackgroundGame& operator=(const BackgroundGame&) = delete;
    bool Started() const { return _pid > 0; }
    pid_t Pid() const { return _pid; }
    GameRun Wait();

private:
    pid_t _pid = -1;
    std::string _outPath;
    std::string _errPath;
};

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
