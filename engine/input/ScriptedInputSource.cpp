#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {

namespace {

using Type = InputEvent::Type;

constexpr double MaxTime = 1e6;        // seconds; keeps a typo from scheduling far away
constexpr double MaxDragSeconds = 600; // bounds the moves one drag line expands into
constexpr int MaxScreenSide = 8192;
// Frame times are sums of 1/60; this absorbs their rounding when comparing with script times.
constexpr double TimeTolerance = 1e-6;

// The words of one line, read left to right. The first failure is kept as the line's error.
class LineReader {
public:
    explicit LineReader(std::string_view line) {
        std::size_t i = 0;
        while (i < line.size()) {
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
            Fail("expected \"" + std::string(keyword) + "\", found \"" + std::string(*w) + "\"");
    }

    double Number(std::string_view what) {
        auto w = Word(what);
        if (!w) return 0;
        double v = 0;
        auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), v);
        if (ec != std::errc() || end != w->data() + w->size() || !std::isfinite(v)) {
            Fail(std::string(what) + " must be a number, found \"" + std::string(*w) + "\"");
            return 0;
        }
        return v;
    }

    long long Integer(std::string_view what, long long min, long long max) {
        auto w = Word(what);
        if (!w) return min;
        long long v = 0;
        auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), v);
        if (ec != std::errc() || end != w->data() + w->size() || v < min || v > max) {
            Fail(std::string(what) + " must be a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max) + ", found \"" + std::string(*w) + "\"");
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
        Fail("unknown " + std::string(what) + " \"" + std::string(*w) + "\" (known: " + known +
             ")");
        return std::nullopt;
    }

    void End() {
        if (!Failed() && _at < _words.size())
            Fail("unexpected \"" + std::string(_words[_at]) + "\" at the end of the line");
    }

private:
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

Pointer ReadPointer(LineReader& r) {
    Pointer p;
    auto kind = r.Word("finger or mouse");
    if (!kind) return p;
    if (*kind == "mouse") {
        p.mouse = true;
    } else if (*kind == "finger") {
        p.finger = r.Finger();
    } else {
        r.Fail("expected finger or mouse, found \"" + std::string(*kind) + "\"");
    }
    return p;
}

// Reads one `at SECONDS COMMAND ...` line and hands its events to add(time, event).
template <class Add> void ReadLine(LineReader& r, Add&& add) {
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
        const double step = ScriptedInputSource::FrameStep;
        const int moves = std::max(1, static_cast<int>(std::lround(seconds / step)));
        add(t, who.Down(a));
        for (int k = 1; k <= moves; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(moves);
            add(t + k * step, who.Move(k == moves ? b : Vector2::Lerp(a, b, f)));
        }
        add(t + (moves + 1) * step, who.Up(b));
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
    _events.clear();
    _next = 0;
    std::vector<TimedEvent> events;
    auto add = [&](double time, const InputEvent& e) { events.push_back({time, e}); };

    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

        LineReader r(line);
        if (r.Empty()) continue;
        ReadLine(r, add);
        if (r.Failed()) {
            error = std::string(name) + " line " + std::to_string(lineNumber) + ": " + r.Error();
            return false;
        }
    }

    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
    _events = std::move(events);
    return true;
}

bool ScriptedInputSource::LoadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        _events.clear();
        _next = 0;
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error, path);
}

void ScriptedInputSource::Poll(double now, std::vector<InputEvent>& out) {
    while (_next < _events.size() && _events[_next].time <= now + TimeTolerance)
        out.push_back(_events[_next++].event);
}

} // namespace engine
