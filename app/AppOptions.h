#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct AppOptions {
    static constexpr int MinSide = 32;
    static constexpr int MaxSide = 8192;
    static constexpr long long MaxFrames = 1000000000;
    static constexpr double MaxSeconds = 1e7;

    int width = 1280; // window or offscreen size in pixels
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    bool bench = false;
    long long frames = 0; // stop after this many frames; 0: no limit
    double seconds = 0;   // stop after this many seconds (simulated when headless); 0: no limit
    bool gallery = false;   // show the widget gallery instead of the game
    bool boxes = false;     // show the frame-loop demo of moving boxes instead of the game
    std::string prefs;      // the options database; empty: the default location
    std::optional<unsigned long long> seed; // fixes the random numbers
    std::string screenshot; // write the last frame here as PNG
    std::string audioRecord; // write the silent device's records here at exit
    std::string loadType = "default"; // the game's resource loader: default, bytes or streaming
    std::string script;
    // Automation: open one mini-game directly, and let the hand's hints play it.
    std::string game;
    int difficulty = 1;
    int level = 0;
    bool autoplay = false;
    // Stores how items move: true for tap to place (--tap-to-place), false for dragging only
    // (--drag-to-place); unset leaves the stored choice.
    std::optional<bool> tapToPlace;
    std::string popup; // open a map popup to look at it: hats-box, hats, reward or reward-1..5
    std::string newsUrl;  // the news server's base address; empty: the news feed is off
    std::string language; // a language code ("de", "pt_BR"); empty: the desktop's
    std::string logFile;
    std::string assets; // a copy of the game's files (DIR/Resources ...); empty: the built-in place
    // An artist's preview of one asset instead of the game.
    std::string previewSkeleton;
    std::string previewSkin;
    std::string previewAnimation;
    std::string previewClip;
    std::string previewRide;
    int previewHat = 0;

    // Reads the command line. Returns the exit code when the program must stop at once: 0
    // after --help (usage on out), 2 for a bad command line (the reason on err).
    static std::optional<int> Parse(int argc, const char* const argv[], AppOptions& options,
                                    std::ostream& out, std::ostream& err);
};

} // namespace app
