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
class ScriptedInputSource {
public:
    static constexpr double FrameStep = 1.0 / 60.0;

    // Replaces the script. On the first bad line returns false with "NAME line N: what is
    // wrong" in error and leaves the source empty.
    bool Parse(std::string_view text, std::string& error, std::string_view name = "script");
    bool LoadFile(const std::string& path, std::string& error);

    // Appends, in time order, the events due by `now` (game seconds since the start) that
    // were not handed out before.
    void Poll(double now, std::vector<InputEvent>& out);

    bool Finished() const { return _next >= _events.size(); }
    std::size_t EventCount() const { return _events.size(); }
    // Time of the last event, 0 for an empty script.
    double Duration() const { return _events.empty() ? 0 : _events.back().time; }

private:
    struct TimedEvent {
        double time = 0;
        InputEvent event;
    };

    std::vector<TimedEvent> _events;
    std::size_t _next = 0;
};

} // namespace engine
