/*
 * Parses a text script into timed entries and plays them back as input events. Parse cuts each
 * line into words with a LineReader, and ReadLine turns them into events or a drag; the first
 * failed line ends the parse with the script left empty. _entries keeps the entries in file order,
 * while _due is a heap of cursors, one for each entry that still has events to give. Poll takes
 * the earliest cursor, hands out its event through EventAt and puts a drag's cursor back with the
 * time of its next step, so drag moves are never stored.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

using Type = InputEvent::Type;

constexpr double MaxTime = 1e6;        // seconds; keeps a typo from scheduling far away
constexpr double MaxDragSeconds = 600; // bounds the moves one drag line expands into
constexpr int MaxScreenSide = 8192;
// Frame times are sums of 1/60; this absorbs their rounding when comparing with script times.
constexpr double TimeTolerance = 1e-6;

// A word of the script as an error quotes it: in quotes, and cut short, since a bad file may
// hold one word of megabytes.
std::string Quoted(std::string_view word) {
    constexpr std::size_t MaxQuoted = 40;
    if (word.size() <= MaxQuoted) return "\"" + std::string(word) + "\"";
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut moves back until it
    // stands before a first byte: a two-byte character at bytes 39 and 40 pulls the cut from 40 to
    // 39.
    std::size_t cut = MaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return "\"" + std::string(word.substr(0, cut)) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

// The words of one line, read left to right. The first failure is kept as the line's error.
class LineReader {
public:
    explicit LineReader(std::string_view line) {
        std::size_t i = 0;
        while (i < line.size()) {
            // A carriage return counts as a blank, so files with CRLF line ends parse like those
            // with LF.
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
                ++i;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
                ++j;
            if (j > i) _words.push_back(line.substr(i, j - i));
            i = j;
        }
    }

    bool Empty() const { return _words.empty(); }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    void Fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
    }

    // After a failure this returns nothing and uses up no word, so ReadLine can go on through its
    // steps without checking each one, and the first message stands.
    std::optional<std::string_view> Word(std::string_view what) {
        if (Failed()) return std::nullopt;
        if (_at >= _words.size()) {
            Fail("missing " + std::string(what));
            return std::nullopt;
        }
        return _words[_at++];
    }

    void Expect(std::string_view keyword) {
        auto w = Word("\"" + std::string(keyword) + "\"");
        if (w && *w != keyword)
            Fail("expected \"" + std::string(keyword) + "\", found " + Quoted(*w));
    }

    double Number(std::string_view what) {
        auto w = Word(what);
        if (!w) return 0;
        double v = 0;
        auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), v);
        // The number must fill the whole word, so "1.5s" fails instead of reading as 1.5.
        // from_chars accepts "inf" and "nan", which isfinite then turns down.
        if (ec != std::errc() || end != w->data() + w->size() || !std::isfinite(v)) {
            Fail(std::string(what) + " must be a number, found " + Quoted(*w));
            return 0;
        }
        return v;
    }

    // Returns min after a failure, so callers get a value in range even though the line is already
    // marked as bad.
    long long Integer(std::string_view what, long long min, long long max) {
        auto w = Word(what);
        if (!w) return min;
        long long v = 0;
        auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), v);
        if (ec != std::errc() || end != w->data() + w->size() || v < min || v > max) {
            Fail(std::string(what) + " must be a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max) + ", found " + Quoted(*w));
            return min;
        }
        return v;
    }

    Vector2 Position() {
        const double x = Number("x");
        const double y = Number("y");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    int Finger() {
        return static_cast<int>(Integer("finger id", 0, std::numeric_limits<int>::max()));
    }

    // One of the named values; anything else fails, listing them.
    template <class T>
    std::optional<T> Choice(std::string_view what,
                            std::initializer_list<std::pair<std::string_view, T>> choices) {
        auto w = Word(what);
        if (!w) return std::nullopt;
        for (const auto& [name, value] : choices)
            if (name == *w) return value;
        std::string known;
        for (const auto& choice : choices)
            known += (known.empty() ? "" : ", ") + std::string(choice.first);
        Fail("unknown " + std::string(what) + " " + Quoted(*w) + " (known: " + known +
             ")");
        return std::nullopt;
    }

    // Catches words that no command asked for: in `at 1 quit now` three words are read, "now" is
    // left over and the line fails.
    void End() {
        if (!Failed() && _at < _words.size())
            Fail("unexpected " + Quoted(_words[_at]) + " at the end of the line");
    }

private:
    // Views into the text given to the constructor, which must outlive the reader.
    std::vector<std::string_view> _words;
    std::size_t _at = 0;
    std::string _error;
};

// The finger or the mouse that a tap or drag line names.
struct Pointer {
    bool mouse = false;
    int finger = 0;

    InputEvent Make(Type fingerType, Type mouseType, Vector2 p) const {
        return mouse ? InputEvent::Mouse(mouseType, p) : InputEvent::Finger(fingerType, finger, p);
    }
    InputEvent Down(Vector2 p) const { return Make(Type::FingerDown, Type::MouseDown, p); }
    InputEvent Move(Vector2 p) const { return Make(Type::FingerMove, Type::MouseMove, p); }
    InputEvent Up(Vector2 p) const { return Make(Type::FingerUp, Type::MouseUp, p); }
};

// After a failure the result is finger 0 or an unfinished choice, so the reader's failed state
// decides, not the pointer.
Pointer ReadPointer(LineReader& r) {
    Pointer p;
    auto kind = r.Word("finger or mouse");
    if (!kind) return p;
    if (*kind == "mouse") {
        p.mouse = true;
    } else if (*kind == "finger") {
        p.finger = r.Finger();
    } else {
        r.Fail("expected finger or mouse, found " + Quoted(*kind));
    }
    return p;
}

// Reads one `at SECONDS COMMAND ...` line and hands its events to add(time, event), or a drag
// to addDrag(time, down, up, moves).
template <class Add, class AddDrag> void ReadLine(LineReader& r, Add&& add, AddDrag&& addDrag) {
    r.Expect("at");
    const double t = r.Number("time");
    if (!r.Failed() && (t < 0 || t > MaxTime))
        r.Fail("time must be from 0 to " + std::to_string(static_cast<long long>(MaxTime)) +
               " seconds");
    enum class Command { Finger, Mouse, Tap, Drag, Key, Focus, Pause, Resize, Quit };
    const auto command = r.Choice<Command>("command", {{"finger", Command::Finger},
                                                       {"mouse", Command::Mouse},
                                                       {"tap", Command::Tap},
                                                       {"drag", Command::Drag},
                                                       {"key", Command::Key},
                                                       {"focus", Command::Focus},
                                                       {"pause", Command::Pause},
                                                       {"resize", Command::Resize},
                                                       {"quit", Command::Quit}});
    if (!command) return;
    switch (*command) {
    case Command::Finger: {
        const auto type = r.Choice<Type>("finger action", {{"down", Type::FingerDown},
                                                           {"move", Type::FingerMove},
                                                           {"up", Type::FingerUp},
                                                           {"cancel", Type::FingerCancel}});
        const int finger = r.Finger();
        const Vector2 p = r.Position();
        // If the id or position failed, they hold default values and the event is still added;
        // Parse then drops the whole list because the reader has failed.
        if (type) add(t, InputEvent::Finger(*type, finger, p));
        break;
    }
    case Command::Mouse: {
        const auto type = r.Choice<Type>(
            "mouse action",
            {{"down", Type::MouseDown}, {"move", Type::MouseMove}, {"up", Type::MouseUp}});
        const Vector2 p = r.Position();
        if (type) add(t, InputEvent::Mouse(*type, p));
        break;
    }
    case Command::Tap: {
        const Pointer who = ReadPointer(r);
        const Vector2 p = r.Position();
        // A tap makes two entries: `at 2 tap mouse 5 5` gives a down at 2 and an up at about
        // 2.0167.
        add(t, who.Down(p));
        add(t + ScriptedInputSource::FrameStep, who.Up(p));
        break;
    }
    case Command::Drag: {
        const Pointer who = ReadPointer(r);
        r.Expect("from");
        const Vector2 a = r.Position();
        r.Expect("to");
        const Vector2 b = r.Position();
        r.Expect("over");
        const double seconds = r.Number("duration");
        if (!r.Failed() && (seconds <= 0 || seconds > MaxDragSeconds))
            r.Fail("drag duration must be more than 0 and at most " +
                   std::to_string(static_cast<int>(MaxDragSeconds)) + " seconds");
        if (r.Failed()) break;
        // Rounds the duration to whole frames, with at least one move: 0.5 seconds gives 30 moves,
        // while 0.001 gives 0.06, which rounds to 0 and is raised to 1. The check above lets
        // through at most 600 seconds, so moves never passes 36000.
        const int moves =
            std::max(1, static_cast<int>(std::lround(seconds / ScriptedInputSource::FrameStep)));
        addDrag(t, who.Down(a), who.Up(b), moves);
        break;
    }
    case Command::Key:
        if (auto key = r.Choice<KeyCode>("key", {{"escape", KeyCode::Escape},
                                                 {"back", KeyCode::Escape},
                                                 {"return", KeyCode::Return},
                                                 {"backspace", KeyCode::Backspace},
                                                 {"space", KeyCode::Space},
                                                 {"tab", KeyCode::Tab},
                                                 {"left", KeyCode::Left},
                                                 {"right", KeyCode::Right},
                                                 {"up", KeyCode::Up},
                                                 {"down", KeyCode::Down},
                                                 {"f11", KeyCode::F11}}))
            add(t, InputEvent::Key(*key));
        break;
    case Command::Focus:
    case Command::Pause:
        if (auto on = r.Choice<bool>(*command == Command::Focus ? "focus setting" : "pause setting",
                                     {{"on", true}, {"off", false}}))
            add(t, InputEvent::Flag(*command == Command::Focus ? Type::Focus : Type::Pause, *on));
        break;
    case Command::Resize: {
        const auto w = r.Integer("width", 1, MaxScreenSide);
        const auto h = r.Integer("height", 1, MaxScreenSide);
        add(t, InputEvent::Size(static_cast<int>(w), static_cast<int>(h)));
        break;
    }
    case Command::Quit: {
        InputEvent e;
        e.type = Type::Quit;
        add(t, e);
        break;
    }
    }
    r.End();
}

} // namespace

bool ScriptedInputSource::Parse(std::string_view text, std::string& error, std::string_view name) {
    _entries.clear();
    _due.clear();
    _eventCount = 0;
    _duration = 0;
    // Gathered apart and moved in only after the last line passes, so a bad line leaves the source
    // in its cleared state.
    std::vector<Entry> entries;
    auto add = [&](double time, const InputEvent& e) { entries.push_back({time, e, false, {}, 0}); };
    auto addDrag = [&](double time, const InputEvent& down, const InputEvent& up, int moves) {
        entries.push_back({time, down, true, up.position, moves});
    };

    int lineNumber = 0;
    std::size_t start = 0;
    // For "a\nb", of size 3, the lines end at 1 and 3, and start becomes 2 and then 4, which ends
    // the loop. A text that ends in a newline yields one more, empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so an error names the line's real
        // place in the file.
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

        LineReader r(line);
        if (r.Empty()) continue;
        ReadLine(r, add, addDrag);
        if (r.Failed()) {
            error = std::string(name) + " line " + std::to_string(lineNumber) + ": " + r.Error();
            return false;
        }
    }

    _entries = std::move(entries);
    _due.reserve(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& e = _entries[i];
        _due.push_back({e.time, i, 0});
        // A drag gives its down, its moves and its up: 30 moves make 32 events, the last of them
        // 31 frame steps after the first.
        const int events = e.drag ? e.moves + 2 : 1;
        _eventCount += static_cast<std::size_t>(events);
        _duration = std::max(_duration, e.time + (events - 1) * FrameStep);
    }
    std::make_heap(_due.begin(), _due.end(), Later);
    return true;
}

bool ScriptedInputSource::LoadFile(const std::string& path, std::string& error) {
    // Cleared here as well as in Parse, because the early returns below would otherwise leave the
    // previous script loaded.
    _entries.clear();
    _due.clear();
    _eventCount = 0;
    _duration = 0;
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, so it is caught first.
    // With the error code this call does not throw: a path that cannot be examined gives false and
    // goes on to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    // Read one byte past the limit, so an endless source (a device) stops there too.
    std::string text(MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount tells how many bytes arrived, so a shorter file shrinks the buffer to its own size,
    // and a file of exactly MaxFileBytes still passes.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxFileBytes) {
        error = "the script " + path + " is larger than " + std::to_string(MaxFileBytes / 1024) + " KB";
        return false;
    }
    return Parse(text, error, path);
}

// The standard heap functions keep the highest-ranked element in front. Later serves as their
// less-than and ranks a later cursor lower, so the front is the earliest. Equal times fall back to
// file order: two entries at 0.5 come out as written.
bool ScriptedInputSource::Later(const Cursor& a, const Cursor& b) {
    if (a.time != b.time) return a.time > b.time;
    if (a.entry != b.entry) return a.entry > b.entry;
    return a.step > b.step;
}

// Works out a drag's event from its step alone. With 4 moves from x 0 to x 8, step 0 is the down
// at 0, steps 1 to 4 are moves to 2, 4, 6 and 8, and step 5 is the up at 8.
InputEvent ScriptedInputSource::EventAt(const Entry& e, int step) const {
    if (!e.drag || step == 0) return e.event;
    const bool mouse = e.event.type == InputEvent::Type::MouseDown;
    const auto make = [&](InputEvent::Type finger, InputEvent::Type mouseType, Vector2 p) {
        return mouse ? InputEvent::Mouse(mouseType, p) : InputEvent::Finger(finger, e.event.finger, p);
    };
    if (step > e.moves) return make(InputEvent::Type::FingerUp, InputEvent::Type::MouseUp, e.to);
    const float f = static_cast<float>(step) / static_cast<float>(e.moves);
    // The last move takes e.to itself instead of an interpolated point, so rounding cannot make it
    // miss the position in the script.
    return make(InputEvent::Type::FingerMove, InputEvent::Type::MouseMove,
                step == e.moves ? e.to : Vector2::Lerp(e.event.position, e.to, f));
}

void ScriptedInputSource::Poll(double now, std::vector<InputEvent>& out) {
    // Hands out everything due, so a long frame can get several moves of one drag. Cursors go back
    // into the heap between steps, which interleaves overlapping drags by time.
    while (!_due.empty() && _due.front().time <= now + TimeTolerance) {
        std::pop_heap(_due.begin(), _due.end(), Later);
        Cursor c = _due.back();
        _due.pop_back();
        const Entry& e = _entries[c.entry];
        out.push_back(EventAt(e, c.step));
        // Once step moves + 1, the up, has gone out, the cursor is not put back; this is how _due
        // runs empty and Finished turns true.
        if (e.drag && c.step <= e.moves) {
            ++c.step;
            // Counted from the drag's start instead of added to the previous time, so rounding
            // errors do not pile up over many moves.
            c.time = e.time + c.step * FrameStep;
            _due.push_back(c);
            std::push_heap(_due.begin(), _due.end(), Later);
        }
    }
}

} // namespace engine
