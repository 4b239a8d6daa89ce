/*
 * Runs the game executable as a child process with its output sent to files, and gives tests the
 * means to read what it leaves: text, counts and screenshot colours. RunGame is a BackgroundGame
 * waited on at once; StartGame forks and redirects, and Wait reaps the child before it reads both
 * files. The output file names differ by test process but not by game, so a test process should
 * run one game at a time.
 */
#include "tests/e2e/GameProcess.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

int CountColour(const std::string& path, unsigned rgb) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int n = 0;
    // The smaller value is taken from the larger because unsigned subtraction would wrap. For
    // 0xff9a2e the green channel, 154, accepts 142 to 166.
    auto near = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) <= 12; };
    for (int y = 0; y < s->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than four times the width, so the step is
        // made in bytes.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (near((row[x] >> 16) & 255, (rgb >> 16) & 255) &&
                near((row[x] >> 8) & 255, (rgb >> 8) & 255) && near(row[x] & 255, rgb & 255))
                ++n;
    }
    SDL_FreeSurface(s);
    return n;
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Moving on by one counts overlapping matches too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string TempPath(const std::string& name) {
    return testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = TempPath(name);
    std::ofstream(path) << text;
    return path;
}

namespace {
pid_t StartGame(const std::vector<std::string>& args, const RunSettings& settings, const std::string& outPath,
                const std::string& errPath) {
    const std::string dataHome = TempPath("data");
    std::vector<std::string> argv{SORTING_GAME_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into argv's strings, so argv must be complete first; execv needs the
    // closing null.
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
        // Keep the options of test runs out of the user's data folder.
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        // Set after XDG_DATA_HOME, so a test can still name a data folder of its own.
        for (const auto& [name, value] : settings.env)
            setenv(name.c_str(), value.c_str(), 1);
        const int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, 0);
        if (settings.inChild) settings.inChild();
        execv(cargv[0], cargv.data());
        _exit(127);
    }
    return pid;
}

// A game killed by SIGKILL (9) gives 137; one that could not be executed gives 127.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }
} // namespace

GameRun RunGame(const std::vector<std::string>& args) { return RunGame(args, RunSettings{}); }

GameRun RunGame(const std::vector<std::string>& args, const RunSettings& settings) {
    BackgroundGame game(args, settings);
    return game.Wait();
}

BackgroundGame::BackgroundGame(const std::vector<std::string>& args, const RunSettings& settings)
    : _outPath(TempPath("sorting_game_out.txt")), _errPath(TempPath("sorting_game_err.txt")) {
    _pid = StartGame(args, settings, _outPath, _errPath);
}

BackgroundGame::~BackgroundGame() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
}

GameRun BackgroundGame::Wait() {
    GameRun r;
    if (_pid <= 0) return r;
    int status = 0;
    waitpid(_pid, &status, 0);
    // A reaped id may be given to another process, so the destructor must not kill it. A second
    // Wait returns exit code -1 and no text.
    _pid = -1;
    r.exitCode = ExitCode(status);
    r.out = ReadFile(_outPath);
    r.err = ReadFile(_errPath);
    return r;
}

} // namespace e2e
