/*
 * Turns text scripts of touches, mouse actions, keys and platform commands into events and checks
 * what a scene makes of them. ScriptedScene parses a script and, for each frame, polls the source
 * at the scene's time and passes the events on to the scene's step. Describe then writes the
 * resulting Input as one line, which the table of cases compares frame by frame. The other tests
 * check platform state on the scene or use the source alone, for polling, error messages and size
 * limits. Poll times only go forward within a script, as each event is handed out once.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Scene.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::ScriptedInputSource;

const char* PhaseName(engine::TouchPhase p) {
    switch (p) {
    case engine::TouchPhase::Began:
        return "Began";
    case engine::TouchPhase::Moved:
        return "Moved";
    case engine::TouchPhase::Stationary:
        return "Stationary";
    case engine::TouchPhase::Ended:
        return "Ended";
    case engine::TouchPhase::Canceled:
        return "Canceled";
    }
    // Reached by a phase that has no case above, which then shows as "?" in the comparison.
    return "?";
}

// One frame's input as text: touches in the order Input gives them, then the mouse when its
// button is held or changed, then "esc" when escape went down.
std::string Describe(const engine::Input& input) {
    std::vector<std::string> parts;
    char buf[128];
    for (const engine::Touch& t : input.Touches()) {
        // Gives lines like "T1 Moved 110,195 d10,-5". %g prints whole numbers without decimals and
        // keeps six significant digits, so tiny rounding errors in a drag's steps do not show.
        std::snprintf(buf, sizeof buf, "T%d %s %g,%g d%g,%g", t.fingerId, PhaseName(t.phase),
                      t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y);
        parts.emplace_back(buf);
    }
    // The release has to be asked for as well: in that frame the button is no longer held, and the
    // line reads "M free up 30,45".
    if (input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0)) {
        const engine::Vector3 m = input.MousePosition();
        std::snprintf(buf, sizeof buf, "M %s%s%s %g,%g", input.GetMouseButton(0) ? "held" : "free",
                      input.GetMouseButtonDown(0) ? " down" : "",
                      input.GetMouseButtonUp(0) ? " up" : "", m.x, m.y);
        parts.emplace_back(buf);
    }
    if (input.GetKeyDown(engine::KeyCode::Escape)) parts.emplace_back("esc");
    std::string s;
    for (const auto& p : parts)
        s += (s.empty() ? "" : " | ") + p;
    return s;
}

// Runs a scene frame by frame (1/60 s each) on the script's events.
class ScriptedScene {
public:
    explicit ScriptedScene(const std::string& script) {
        log.SetEcho(false);
        std::string error;
        parsed = source.Parse(script, error);
        // An ASSERT cannot be used in a constructor because it returns from the function, so the
        // result is also kept in parsed for the tests to assert.
        EXPECT_TRUE(parsed) << error;
    }

    void StepFrame() {
        // Poll appends to the vector, so without this the scene would get the earlier frames'
        // events again.
        events.clear();
        // Polled with the time before the step: the first frame takes events due at 0, and one at
        // 0.05 arrives in frame 3, when three steps of 1/60 s have passed.
        source.Poll(scene.GetTime().TimeSinceStart(), events);
        scene.Step(ScriptedInputSource::FrameStep, events);
    }

    // The scene is built from log and clock, so both must be declared before it.
    engine::Log log;
    engine::VirtualClock clock;
    engine::Scene scene{log, clock};
    ScriptedInputSource source;
    std::vector<engine::InputEvent> events;
    bool parsed = false;
};

struct InputCase {
    const char* name;
    const char* script;
    std::vector<std::string> frames; // what Input shows in frames 0, 1, 2, ...
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages; it must
// stay in the same namespace as InputCase.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedInputFrames : public testing::TestWithParam<InputCase> {};

TEST_P(ScriptedInputFrames, InputShowsEachFrame) {
    const InputCase& c = GetParam();
    ScriptedScene s(c.script);
    ASSERT_TRUE(s.parsed);
    // One step for each expected string. An empty last string checks that nothing lingers after
    // the input has ended.
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        s.StepFrame();
        EXPECT_EQ(Describe(s.scene.GetInput()), c.frames[f]) << "frame " << f;
    }
}

// A finger that is down but gets no event repeats its last position with a zero delta; these
// strings stand for such quiet frames in the table.
const std::string S1 = "T1 Stationary 100,200 d0,0";
const std::string S2 = "T1 Stationary 110,195 d0,0";
const std::string Both = "T2 Stationary 20,20 d0,0 | T5 Stationary 10,10 d0,0";

// In the first case the move at 0.05 falls in frame 3 with delta 10,-5, and the lift at 0.1 in
// frame 6 still reports 2,0 because its x is 112. A press and release due in the same frame are
// spread over two, so that both can be seen. Moves within a frame add up into a single delta. A
// drag over 0.05 s makes three equal moves, 60 / 3 = 20 in x, and lifts one frame after the last.
// Fingers come in the order of their ids, not of their going down.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptedInputFrames,
    testing::Values(
        InputCase{"FingerPhasesAndDelta",
                  "# one finger goes down, moves once and lifts\n"
                  "at 0 finger down 1 100 200\n"
                  "\n"
                  "at 0.05 finger move 1 110 195   # frame 3\n"
                  "at 0.1 finger up 1 112 195\n",
                  {"T1 Began 100,200 d0,0", S1, S1, "T1 Moved 110,195 d10,-5", S2, S2,
                   "T1 Ended 112,195 d2,0", ""}},
        InputCase{"FingersInFingerOrder",
                  "at 0 finger down 5 10 10\n"
                  "at 0 finger down 2 20 20\n"
                  "at 0.05 finger up 5 10 10\n",
                  {"T2 Began 20,20 d0,0 | T5 Began 10,10 d0,0", Both, Both,
                   "T2 Stationary 20,20 d0,0 | T5 Ended 10,10 d0,0", "T2 Stationary 20,20 d0,0"}},
        InputCase{"DownAndUpInOneFrameStillBegins",
                  "at 0 finger down 3 50 60\n"
                  "at 0 finger up 3 50 60\n"
                  "at 0.05 tap finger 4 70 80\n",
                  {"T3 Began 50,60 d0,0", "T3 Ended 50,60 d0,0", "", "T4 Began 70,80 d0,0",
                   "T4 Ended 70,80 d0,0", ""}},
        InputCase{"MovesWithinAFrameAddUp",
                  "at 0 finger down 0 0 0\n"
                  "at 0.05 finger move 0 10 0\n"
                  "at 0.05 finger move 0 15 5\n",
                  {"T0 Began 0,0 d0,0", "T0 Stationary 0,0 d0,0", "T0 Stationary 0,0 d0,0",
                   "T0 Moved 15,5 d15,5", "T0 Stationary 15,5 d0,0"}},
        InputCase{"FingerDragMovesEveryFrame",
                  "at 0 drag finger 1 from 0 0 to 60 30 over 0.05\n",
                  {"T1 Began 0,0 d0,0", "T1 Moved 20,10 d20,10", "T1 Moved 40,20 d20,10",
                   "T1 Moved 60,30 d20,10", "T1 Ended 60,30 d0,0", ""}},
        InputCase{"FingerCancel",
                  "at 0 finger down 1 5 5\n"
                  "at 0.05 finger cancel 1 5 5\n",
                  {"T1 Began 5,5 d0,0", "T1 Stationary 5,5 d0,0", "T1 Stationary 5,5 d0,0",
                   "T1 Canceled 5,5 d0,0", ""}},
        InputCase{"MouseHeldAndEdges",
                  "at 0 mouse move 5 5\n"
                  "at 0.05 mouse down 10 20\n"
                  "at 0.1 mouse move 30 40\n"
                  "at 0.15 mouse up 30 45\n",
                  {"", "", "", "M held down 10,20", "M held 10,20", "M held 10,20", "M held 30,40",
                   "M held 30,40", "M held 30,40", "M free up 30,45", ""}},
        InputCase{"MouseDownAndUpInOneFrame",
                  "at 0 mouse down 10 10\n"
                  "at 0 mouse up 10 10\n"
                  "at 0.05 tap mouse 20 20\n",
                  {"M held down 10,10", "M free up 10,10", "", "M held down 20,20",
                   "M free up 20,20", ""}},
        InputCase{
            "MouseDrag",
            "at 0 drag mouse from 0 0 to 30 0 over 0.05\n",
            {"M held down 0,0", "M held 10,0", "M held 20,0", "M held 30,0", "M free up 30,0", ""}},
        InputCase{"EscapeOnlyInItsFrame",
                  "at 0.05 key escape\n"
                  "at 0.1 key back   # Android back is escape\n",
                  {"", "", "", "esc", "", "", "esc", ""}},
        InputCase{"LinesOutOfTimeOrder",
                  "at 0.05 finger up 1 0 0\n"
                  "at 0 finger down 1 0 0\n",
                  {"T1 Began 0,0 d0,0", "T1 Stationary 0,0 d0,0", "T1 Stationary 0,0 d0,0",
                   "T1 Ended 0,0 d0,0", ""}}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(ScriptedInputSource, PlatformCommandsReachTheScene) {
    ScriptedScene s("at 0 resize 800 600\n"
                    "at 0.05 focus off\n"
                    "at 0.1 pause on\n"
                    "at 0.15 pause off\n"
                    "at 0.15 focus on\n"
                    "at 0.2 quit\n");
    ASSERT_TRUE(s.parsed);
    engine::Application& app = s.scene.GetApplication();
    s.StepFrame();
    EXPECT_EQ(s.scene.GetScreen().Width(), 800);
    EXPECT_EQ(s.scene.GetScreen().Height(), 600);
    EXPECT_TRUE(app.IsFocused());
    // The frame polled last is 3, whose time of 0.05 brings the loss of focus; the pause at 0.1
    // comes in frame 6, the next two commands in frame 9 and the quit in frame 12.
    for (int f = 1; f <= 3; ++f)
        s.StepFrame();
    EXPECT_FALSE(app.IsFocused());
    EXPECT_FALSE(app.IsPaused());
    for (int f = 4; f <= 6; ++f)
        s.StepFrame();
    EXPECT_TRUE(app.IsPaused());
    // Poll goes by the scene's time since start, so "pause off" can only be reached if that time
    // runs on while paused.
    for (int f = 7; f <= 9; ++f)
        s.StepFrame();
    EXPECT_FALSE(app.IsPaused());
    EXPECT_TRUE(app.IsFocused());
    EXPECT_FALSE(app.HasQuit());
    for (int f = 10; f <= 12; ++f)
        s.StepFrame();
    EXPECT_TRUE(app.HasQuit());
    EXPECT_TRUE(s.source.Finished());
}

TEST(ScriptedInputSource, PollHandsOutEachEventOnce) {
    ScriptedInputSource source;
    std::string error;
    ASSERT_TRUE(source.Parse("at 1 key escape\nat 2 key escape\n", error)) << error;
    std::vector<engine::InputEvent> out;
    source.Poll(0.5, out);
    EXPECT_TRUE(out.empty());
    // An event due exactly at the polled time is included; the next call, at 1.5, must not give it
    // again.
    source.Poll(1.0, out);
    source.Poll(1.5, out);
    // out is not cleared between the calls, so its size is the total handed out so far.
    EXPECT_EQ(out.size(), 1u);
    source.Poll(10, out);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(source.Finished());
    // The duration is the time of the last event, not the time polled up to.
    EXPECT_DOUBLE_EQ(source.Duration(), 2);
}

struct BadLine {
    const char* name;
    const char* script;
    const char* expected; // the whole message up to and including this text
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.name;
}

class ScriptedInputErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptedInputErrors, NameTheLine) {
    ScriptedInputSource source;
    std::string error;
    // The third argument is the name that stands for the script in messages, in place of a file's
    // path.
    EXPECT_FALSE(source.Parse(GetParam().script, error, "moves.txt"));
    // Only the start of the message is compared, so a case can leave out the tail, such as an
    // allowed range.
    EXPECT_EQ(error.substr(0, std::string(GetParam().expected).size()), GetParam().expected)
        << error;
    EXPECT_EQ(source.EventCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptedInputErrors,
    testing::Values(
        BadLine{"MissingAt", "finger down 1 2 3\n",
                "moves.txt line 1: expected \"at\", found \"finger\""},
        BadLine{"TimeNotANumber", "# fine\nat 0 quit\nat soon quit\n",
                "moves.txt line 3: time must be a number"},
        BadLine{"NegativeTime", "at -1 quit\n", "moves.txt line 1: time must be from 0"},
        BadLine{"MissingY", "\n\nat 1 finger down 1 2\n", "moves.txt line 3: missing y"},
        BadLine{
            "UnknownFingerAction", "at 1 finger hover\n",
            "moves.txt line 1: unknown finger action \"hover\" (known: down, move, up, cancel)"},
        BadLine{"FractionalFingerId", "at 1 finger down 1.5 2 3\n",
                "moves.txt line 1: finger id must be a whole number"},
        BadLine{"NegativeFingerId", "at 1 finger down -2 2 3\n",
                "moves.txt line 1: finger id must be a whole number"},
        BadLine{"UnknownMouseAction", "at 1 mouse click 2 3\n",
                "moves.txt line 1: unknown mouse action \"click\" (known: down, move, up)"},
        BadLine{"UnknownPointer", "at 1 tap pen 2 3\n",
                "moves.txt line 1: expected finger or mouse"},
        BadLine{"DragWithoutDuration", "at 1 drag finger 1 from 0 0 to 5 5\n",
                "moves.txt line 1: missing \"over\""},
        BadLine{"DragOfZeroSeconds", "at 1 drag mouse from 0 0 to 5 5 over 0\n",
                "moves.txt line 1: drag duration must be"},
        BadLine{"UnknownKey", "at 1 key f13\n", "moves.txt line 1: unknown key \"f13\""},
        BadLine{"FocusNotOnOrOff", "at 1 focus maybe\n",
                "moves.txt line 1: unknown focus setting \"maybe\" (known: on, off)"},
        BadLine{"ZeroWidth", "at 1 resize 0 600\n",
                "moves.txt line 1: width must be a whole number from 1"},
        BadLine{"HeightNotAWholeNumber", "at 1 resize 800 600x\n",
                "moves.txt line 1: height must be a whole number"},
        BadLine{"TrailingWord", "at 1 quit now\n",
                "moves.txt line 1: unexpected \"now\" at the end of the line"},
        BadLine{"UnknownCommand", "at 1 jump\n", "moves.txt line 1: unknown command \"jump\""},
        BadLine{"MissingCommand", "at 1\n", "moves.txt line 1: missing command"}),
    [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(ScriptedInputSource, LoadFileReadsAFileAndNamesItInErrors) {
    const std::string path = testing::TempDir() + "scripted_input_source_test.txt";
    {
        // The inner block closes the file, and so writes it out, before LoadFile reads it.
        std::ofstream f(path);
        f << "at 0 tap finger 0 1 1\r\nat 1 quit\r\nat 2 explode\r\n";
    }
    ScriptedInputSource source;
    std::string error;
    EXPECT_FALSE(source.LoadFile(path, error));
    EXPECT_EQ(
        error,
        path + " line 3: unknown command \"explode\" (known: finger, mouse, tap, drag, key, focus, "
               "pause, resize, quit)");
    {
        // Opening the file again empties it, so the bad third line is gone.
        std::ofstream f(path);
        f << "at 0 tap finger 0 1 1\r\nat 1 quit\r\n";
    }
    EXPECT_TRUE(source.LoadFile(path, error)) << error;
    // A tap makes two events, down and up, and quit makes one.
    EXPECT_EQ(source.EventCount(), 3u);
    std::remove(path.c_str());

    // The file has just been removed, so this is the case of a path that cannot be read; the
    // message gives the path without a line number.
    EXPECT_FALSE(source.LoadFile(path, error));
    EXPECT_EQ(error, "cannot read the script " + path);
}

} // namespace

TEST(ScriptedInputSource, AScriptIsBoundedInSizeAndItsDragsAreMadeAsTheyFallDue) {
    ScriptedInputSource source;
    std::string error;
    // Endless, too large, or no file at all: one clear error each.
    EXPECT_FALSE(source.LoadFile("/dev/zero", error));
    // This device never runs out of bytes and has no useful size to ask for beforehand, so the
    // limit has to hold during the reading itself. The check needs a system that has /dev/zero.
    EXPECT_EQ(error, "the script /dev/zero is larger than 1024 KB");
    const std::string folder = testing::TempDir();
    EXPECT_FALSE(source.LoadFile(folder, error));
    EXPECT_EQ(error, "the script " + folder + " is a folder, not a file");
    const std::string big = testing::TempDir() + "scripted_input_big.txt";
    {
        std::ofstream f(big);
        const std::string line = "at 0 tap finger 0 1 1\n";
        // The <= writes one line more than fits: with 22 bytes a line and a limit of 1024 * 1024,
        // that is 47663 lines or 1048586 bytes, 10 over.
        for (std::size_t n = 0; n <= ScriptedInputSource::MaxFileBytes / line.size(); ++n) f << line;
    }
    EXPECT_FALSE(source.LoadFile(big, error));
    std::remove(big.c_str());

    // A few hundred lines of the longest drags: millions of moves, none made ahead of time.
    std::string drags;
    // Drags start one second apart and last 600 s, so many overlap, and the five finger ids are
    // shared between them.
    for (int i = 0; i < 300; ++i)
        drags += "at " + std::to_string(i) + " drag finger " + std::to_string(i % 5) + " from 0 0 to 600 300 over 600\n";
    ASSERT_TRUE(source.Parse(drags, error)) << error;
    // At 60 frames a second, 600 s make 36000 moves, plus one down and one up for each drag. The
    // count must be known although the moves are not made yet.
    EXPECT_EQ(source.EventCount(), 300u * 36002u);
    // The last drag starts at 299, runs for 600 s and lifts one frame later.
    EXPECT_NEAR(source.Duration(), 299 + 600 + 1.0 / 60, 1e-9);
    std::vector<engine::InputEvent> out;
    // The second drag starts at 1 s, so everything up to this time belongs to the first.
    source.Poll(1.0 / 60 * 3, out); // the first drag's down and three moves
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, engine::InputEvent::Type::FingerDown);
    EXPECT_EQ(out[3].type, engine::InputEvent::Type::FingerMove);
    // The third of 36000 equal steps towards 600 is at 0.05.
    EXPECT_NEAR(out[3].position.x, 600.0f * 3 / 36000, 1e-3);
    // Starts with the four events already taken, since Poll will not give them again.
    std::size_t handedOut = out.size();
    engine::InputEvent last = out.back();
    // The last lift is due just after 899 s, so 901 polls are enough to take everything.
    for (int second = 1; second <= 901; ++second) { // a second at a time, as a run would take them
        // Emptied each second so that the millions of events are never held together; last
        // therefore has to be copied out.
        out.clear();
        source.Poll(second, out);
        handedOut += out.size();
        if (!out.empty()) last = out.back();
    }
    EXPECT_EQ(handedOut, 300u * 36002u);
    // The event left over must be the lift of the last drag, at the drag's end point.
    EXPECT_EQ(last.type, engine::InputEvent::Type::FingerUp);
    EXPECT_FLOAT_EQ(last.position.x, 600);
    EXPECT_TRUE(source.Finished());

    // An error quotes a bad word's start, not all of it.
    const std::string word(10'000'000, 'z');
    EXPECT_FALSE(source.Parse("at 1 " + word + "\n", error));
    // The limit covers the whole message, so neither the word nor anything else in it may grow
    // with the input.
    EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
    EXPECT_NE(error.find("\"zzzz"), std::string::npos) << error;
    // The word's full length is still given, so a reader can tell that the quote was cut.
    EXPECT_NE(error.find("(10000000 bytes)"), std::string::npos) << error;
}
