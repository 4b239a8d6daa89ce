/*
 * Turns the command line into an AppOptions, or into an exit code when the run has to end at once.
 * Parse declares the options to CLI11, bound to fields of the caller's struct or to locals, then
 * cli.parse runs the checks and stores the values. The rules between options (needs, excludes) are
 * laid down before that call, so a clash ends as a parse error. The size and the two placement
 * flags go through locals and are moved over after a successful parse.
 */
#include "app/AppOptions.h"

#include "app/GameAssets.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <vector>
#include <ostream>

namespace app {

namespace {
// "WxH" with both sides whole numbers within the limits.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "1280x720" gives "1280" and "720". In "1280x720x2" the second part
    // is "720x2", where reading stops before the end, and the text is refused.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars takes no leading space or plus sign, and the test on end refuses anything after
    // the digits. A negative number is read, then turned away by the range.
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
    // CLI11 keeps references to the bound variables and writes them during cli.parse, so these
    // locals have to live until then. The size check holds sizeRule by reference too.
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
    cli.add_option("--frames", options.frames, "Run this many frames (1 to 1000000000), then exit")
        ->check(CLI::Validator(
            [](std::string& value) {
                long long v = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                // Too many digits for a long long are still read to the end, with ec set to
                // result_out_of_range. So "12x" gets this message, while "99999999999999999999"
                // and "0" get the one about the limits.
                if (ec == std::errc::invalid_argument || end != value.data() + value.size())
                    return "expected a whole number of frames, got \"" + value + "\"";
                if (ec != std::errc() || v < 1 || v > MaxFrames)
                    return "expected from 1 to " + std::to_string(MaxFrames) + " frames, got " + value;
                return std::string();
            },
            "FRAMES"));
    cli.add_option("--seconds", options.seconds,
                   "Run this many seconds (simulated when headless), then exit")
        ->check(CLI::Validator(
            [](std::string& value) {
                double v = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                // from_chars also reads "inf" and "nan", which isfinite refuses. Zero is refused
                // as well, because in the struct 0 stands for no limit.
                const bool ok = ec == std::errc() && end == value.data() + value.size() &&
                                std::isfinite(v) && v > 0 && v <= MaxSeconds;
                return ok ? std::string()
                          : "expected a number of seconds above 0 and at most " +
                                std::to_string(static_cast<long long>(MaxSeconds)) + ", got \"" + value + "\"";
            },
            "SECONDS"));
    auto* gallery = cli.add_flag("--gallery", options.gallery,
                                 "Show the widget gallery (every kind of widget on one page)");
    cli.add_option("--script", options.script,
                   "Feed input from a script of timed events (docs/script-format.md)");
    cli.add_option("--log", options.logFile, "Also write the log to this file");
    cli.add_option("--assets", options.assets,
                   "Read the game's files from this folder (its Resources and StreamingAssets) "
                   "instead of the built-in place")
        ->check(CLI::Validator(
            [](std::string& value) {
                return GameAssets::IsAssetFolder(value) ? std::string()
                                                        : "\"" + value + "\" holds no Resources folder";
            },
            "DIR"));
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG file before exiting");
    cli.add_option("--load-type", options.loadType,
                   "Where the game loads its pictures from: default (resources), bytes (raw image bytes with "
                   "sprite-sheet texts) or streaming (archives)")
        ->check(CLI::IsMember({"default", "bytes", "streaming"}));
    cli.add_option("--audio-record", options.audioRecord,
                   "With --headless: write what the silent audio device heard to this file at exit");
    auto* prefs = cli.add_option("--prefs", options.prefs,
                                 "The options database to use (default: the user's data folder)");
    auto* game = cli.add_option("--game", options.game, "Open this mini-game directly (its game name, e.g. toys)");
    // needs makes this option an error without --game, so a difficulty given with no mini-game is
    // reported instead of ignored.
    cli.add_option("--difficulty", options.difficulty, "With --game: the difficulty")
        ->check(CLI::Range(0, 100))
        ->needs(game);
    cli.add_option("--level", options.level, "With --game: the level index")->check(CLI::Range(0, 1000))->needs(game);
    cli.add_flag("--autoplay", options.autoplay, "Play every sorting page by following its drag hint");
    // Two flags feed one optional setting, so they land in locals first and are joined after the
    // parse.
    bool tap = false;
    bool drag = false;
    auto* tapFlag = cli.add_flag("--tap-to-place", tap,
                                 "Switch the stored option on: a tap lifts an item, a tap on its place "
                                 "puts it there (dragging still works)");
    cli.add_flag("--drag-to-place", drag, "Switch tap to place off again (items are only dragged)")
        ->excludes(tapFlag);
    auto* popup = cli.add_option("--popup", options.popup,
                                 "Open one of the map's popups, or the application's text, image, input, news, rate, companion-app "
                                 "or promotion popup, over the first page, to look at it");
    // A name outside this list is a parse error, so a new popup has to be added here before it can
    // be opened from the command line.
    popup->check(CLI::IsMember({"hats-box", "hats", "reward", "reward-1", "reward-2", "reward-3", "reward-4", "reward-5",
                                "text", "image", "input", "news-text", "news-image", "rate", "corvillo",
                                "promotion"}));
    cli.add_option("--news-url", options.newsUrl,
                   "Fetch the publisher's news from this server (https, or http to 127.0.0.1 for tests); "
                   "default: none, nothing is requested");
    cli.add_option("--language", options.language,
                   "The game's language by its code (de, fr, es, pt, en; default: the desktop's)");
    auto* boxes = cli.add_flag("--boxes", options.boxes, "Show the frame-loop demo (moving boxes) instead of the game");
    // Bound to an optional, which keeps a given seed of 0 apart from no seed at all.
    cli.add_option("--seed", options.seed, "Seed of the random numbers (default: a fresh one each run)");
    cli.add_flag("--bench", options.bench,
                 "Print frame times (update, render) and peak memory at exit");
    // An asset name addresses a file under the resources folder: no way out of it.
    const CLI::Validator assetName(
        [](std::string& value) {
            // Two dots are refused anywhere, so "a..b" fails as well, while "a.b" passes.
            const bool ok = !value.empty() && value.find("..") == std::string::npos &&
                            value.find('/') == std::string::npos && value.find('\\') == std::string::npos;
            return ok ? std::string() : "\"" + value + "\" is not an asset name (no folders, no \"..\")";
        },
        "NAME");
    auto* skeleton = cli.add_option("--preview-skeleton", options.previewSkeleton,
                                    "Show the skeleton Skeletons/NAME alone, looping")
                         ->check(assetName);
    cli.add_option("--skin", options.previewSkin, "With --preview-skeleton: the skin to show")
        ->needs(skeleton);
    cli.add_option("--animation", options.previewAnimation,
                   "With --preview-skeleton: the animation to loop")
        ->needs(skeleton);
    auto* clip = cli.add_option("--preview-clip", options.previewClip,
                                "Show the keyframe clip Clips/NAME alone, looping")
                     ->check(assetName)
                     ->excludes(skeleton);
    auto* ride = cli.add_option("--preview-ride", options.previewRide,
                                "Show the level-finish ride NAME (balloon, bike, plane ...) "
                                "over a page, again and again")
                     ->excludes(skeleton)
                     ->excludes(clip);
    cli.add_option("--hat", options.previewHat, "With --preview-ride: the hat (0: none, 1 to 15)")
        ->check(CLI::Range(0, 15))
        ->needs(ride);
    // One thing is shown at a time: the game, one of its mini-games, the gallery, the demo or a
    // preview.
    const std::vector<CLI::Option*> modes{gallery, boxes, game, skeleton, clip, ride};
    // An exclusion works in both directions in CLI11, so comparing each option with the later ones
    // is enough. Six modes make 15 pairs; the three among skeleton, clip and ride are declared
    // above and skipped, which leaves 12 to add here.
    for (std::size_t i = 0; i < modes.size(); ++i)
        for (std::size_t j = i + 1; j < modes.size(); ++j)
            if (!modes[i]->get_excludes().count(modes[j])) modes[i]->excludes(modes[j]);
    // --game is not in this list, so --popup together with a mini-game is accepted.
    for (CLI::Option* other : {gallery, boxes, skeleton, clip, ride}) popup->excludes(other);

    try {
        // Bound fields are written during this call, so options may be partly filled when an exit
        // code is returned.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError in CLI11, so its handler has to stand first;
        // otherwise --help would end with code 2 and print to err.
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "sorting-game: " << e.what() << "\nRun sorting-game --help for the options.\n";
        return 2;
    }
    // The count tells an empty --prefs apart from none given, as the field is empty in both cases.
    if (prefs->count() > 0 && options.prefs.empty()) {
        // An empty name would quietly mean the user's own options file.
        err << "sorting-game: --prefs: expected a file name, got an empty one\nRun sorting-game --help for the options.\n";
        return 2;
    }
    // The check has already accepted this text, so the result needs no test. Without --size the
    // struct's own 1280 by 720 stays.
    if (!size.empty()) ParseSize(size, options.width, options.height);
    // --tap-to-place alone gives true, --drag-to-place alone gives false, and neither leaves the
    // optional unset. Both at once were refused by excludes.
    if (tap || drag) options.tapToPlace = tap;
    return std::nullopt;
}

} // namespace app
