#pragma once

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Input from a text script of timed events, for tests and for `--script FILE`.
//
// One event per line: `at SECONDS COMMAND ...`. `#` starts a comment; blank lines are skipped.
// SECONDS is game time since the start of the run (>= 0); an event is handed out in the first
// frame that starts at or after its time (headless frames are 1/60 s, so `at 0.5` arrives in
// the 31st frame). Lines need not be in time order; events at the same time keep file order.
// Positions are screen pixels, origin at the lower-left corner, y up (as Input reports them).
//
//   finger down|move|up|cancel ID X Y    one touch event; ID is a whole number >= 0
//   mouse down|move|up X Y               left mouse button / pointer movement
//   tap finger ID X Y                    down at SECONDS, up one frame (1/60 s) later
//   tap mouse X Y
//   drag finger ID from X Y to X Y over S   down at A, a move every 1/60 s along the line
//   drag mouse from X Y to X Y over S       reaching B after S seconds, up one frame later
//   key NAME                             a key press: escape, back (Android back: escape),
//                                        return, backspace, space, tab, left, right, up,
//                                        down, f11
//   focus on|off                         the window gains or loses the focus
//   pause on|off                         the application is paused (minimised) or resumed
//   resize W H                           the screen becomes W x H pixels
//   quit                                 the platform asks the program to quit
//
// docs/script-format.md has the same description with an example.
//
// A script file is at most MaxFileBytes long; a drag line is kept as one line and its moves are
// made as they fall due, so a short file of long drags stays small in memory.
class ScriptedInputSource {
public:
    static constexpr double FrameStep = 1.0 / 60.0;
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    // Replaces the script. On the first bad line returns false with "NAME line N: what is
    // wrong" in error and leaves the source empty.
    bool Parse(std::string_view text, std::string& error, std::string_view name = "script");
    // As Parse, for a file; a folder, or a file over MaxFileBytes, is an error.
    bool LoadFile(const std::string& path, std::string& error);

    // Appends, in time order, the events due by `now` (game seconds since the start) that
    // were not handed out before.
    void Poll(double now, std::vector<InputEvent>& out);

    bool Finished() const { return _due.empty(); }
    // Events the script holds in all, drag moves counted.
    std::size_t EventCount() const { return _eventCount; }
    // Time of the last event, 0 for an empty script.
    double Duration() const { return _duration; }

private:
    // One line's events: a single event, or a drag's down, moves and up.
    struct Entry {
        double time = 0;        // of the first event
        InputEvent event;       // the event, or a drag's down (its position the start)
        bool drag = false;
        Vector2 to{};
        int moves = 0;
    };
    // Where the playing of one entry stands: the next of its events and when it falls due.
    struct Cursor {
        double time = 0;
        std::size_t entry = 0; // file order breaks ties between entries
        int step = 0;          // 0: the first event; 1..moves: a move; moves + 1: the up
    };
    static bool Later(const Cursor& a, const Cursor& b);
    InputEvent EventAt(const Entry& e, int step) const;

    std::vector<Entry> _entries;
    std::vector<Cursor> _due; // a heap, earliest first
    std::size_t _eventCount = 0;
    double _duration = 0;
};

} // namespace engine
