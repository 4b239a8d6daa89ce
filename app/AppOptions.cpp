#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <ostream>

namespace app {

namespace {
// "WxH" with both sides whole numbers within the limits.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& v) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return !s.empty() && ec == std::errc() && end == s.data() + s.size() &&
               v >= AppOptions::MinSide && v <= AppOptions::MaxSide;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}
} // namespace

std::optional<int> AppOptions::Parse(int argc, const char* const argv[], AppOptions& options,
                                     std::ostream& out, std::ostream& err) {
    CLI::App cli("A drag-and-drop sorting game for small children.", "sorting-game");
    std::string size;
    const std::string sizeRule = "two whole numbers from " + std::to_string(MinSide) + " to " +
                                 std::to_string(MaxSide) + " written WxH, such as 1280x720";
    cli.add_option("--size", size, "Window (or offscreen screen) size in pixels, WxH")
        ->check(CLI::Validator(
            [&](std::string& value) {
                int w = 0;
                int h = 0;
                return ParseSize(value, w, h) ? std::string()
                                              : "expected " + sizeRule + ", got \"" + value + "\"";
            },
            "WxH"));
    cli.add_flag("--fullscreen", options.fullscreen, "Start in desktop fullscreen (F11 toggles)");
    cli.add_flag("--headless", options.headless,
                 "No window: draw offscreen, simulate 1/60 s per frame");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")
        ->check(CLI::Range(1LL, 1000000000LL));
    cli.add_option("--seconds", options.seconds,
                   "Run this many seconds (simulated when headless), then exit")
        ->check(CLI::Validator(
            [](std::string& value) {
                double v = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                const bool ok = ec == std::errc() && end == value.data() + value.size() &&
                                std::isfinite(v) && v > 0 && v <= 1e7;
                return ok ? std::string()
                          : "expected a number of seconds above 0, got \"" + value + "\"";
            },
            "SECONDS"));
    cli.add_option("--script", options.script,
                   "Feed input from a script of timed events (docs/script-format.md)");
    cli.add_option("--log", options.logFile, "Also write the log to this file");
    cli.add_flag("--gallery", options.gallery, "Show the widget gallery (every kind of widget on one page)");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG file before exiting");
    cli.add_option("--load-type", options.loadType,
                   "Where the game loads its pictures from: default (resources), bytes (raw image bytes with "
                   "sprite-sheet texts) or streaming (archives)")
        ->check(CLI::IsMember({"default", "bytes", "streaming"}));
    cli.add_option("--audio-record", options.audioRecord,
                   "With --headless: write what the silent audio device heard to this file at exit");
    cli.add_option("--prefs", options.prefs, "The options database to use (default: the user's data folder)");
    cli.add_option("--game", options.game, "Open this mini-game directly (its game name, e.g. toys)");
    cli.add_option("--difficulty", options.difficulty, "With --game: the difficulty")->check(CLI::Range(0, 100));
    cli.add_option("--level", options.level, "With --game: the level index")->check(CLI::Range(0, 1000));
    cli.add_flag("--autoplay", options.autoplay, "Play every sorting page by following its drag hint");
    cli.add_option("--popup", options.popup,
                   "Open one of the map's popups, or the application's text, image or input popup, over the first page, to look at it")
        ->check(CLI::IsMember({"hats-box", "hats", "reward", "reward-1", "reward-2", "reward-3", "reward-4", "reward-5",
                               "text", "image", "input"}));
    cli.add_flag("--boxes", options.boxes, "Show the frame-loop demo (moving boxes) instead of the game");
    cli.add_option("--seed", options.seed, "Seed of the random numbers (default: a fresh one each run)");
    cli.add_flag("--bench", options.bench,
                 "Print frame times (update, render) and peak memory at exit");
    auto* skeleton = cli.add_option("--preview-skeleton", options.previewSkeleton,
                                    "Show the skeleton Skeletons/NAME alone, looping");
    cli.add_option("--skin", options.previewSkin, "With --preview-skeleton: the skin to show")
        ->needs(skeleton);
    cli.add_option("--animation", options.previewAnimation,
                   "With --preview-skeleton: the animation to loop")
        ->needs(skeleton);
    auto* clip = cli.add_option("--preview-clip", options.previewClip,
                                "Show the keyframe clip Clips/NAME alone, looping")
                     ->excludes(skeleton);
    auto* ride = cli.add_option("--preview-ride", options.previewRide,
                                "Show the level-finish ride NAME (balloon, bike, plane ...) "
                                "over a page, again and again")
                     ->excludes(skeleton)
                     ->excludes(clip);
    cli.add_option("--hat", options.previewHat, "With --preview-ride: the hat (0: none, 1 to 15)")
        ->check(CLI::Range(0, 15))
        ->needs(ride);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "sorting-game: " << e.what() << "\nRun sorting-game --help for the options.\n";
        return 2;
    }
    if (!size.empty()) ParseSize(size, options.width, options.height);
    return std::nullopt;
}

} // namespace app
