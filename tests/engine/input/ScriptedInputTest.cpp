// The fixture's scripted pointers, as the frame's input snapshot reports them.
#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::TouchPhase;
using engine::Vector2;
using test::TestWorld;

// Flattens one frame's snapshot into a single line, with touches in the order Touches() yields
// them and then the mouse and Escape. Positions are cut to whole numbers, and a frame with no
// input gives an empty string, so quiet frames still show up in a comparison.
std::string Describe(const engine::Input& input) {
    std::string s;
    for (const auto& t : input.Touches()) {
        // Indexed by the numeric value of the phase, so these names must stay in the order of the
        // TouchPhase enumerators.
        static constexpr const char* phases[] = {"began", "moved", "stationary", "ended",
                                                 "canceled"};
        s += "finger " + std::to_string(t.fingerId) + " " + phases[static_cast<int>(t.phase)] +
             " at " + std::to_string(static_cast<int>(t.position.x)) + "," +
             std::to_string(static_cast<int>(t.position.y)) + "; ";
    }
    if (input.GetMouseButtonDown(0)) s += "mouse down; ";
    if (input.GetMouseButton(0)) s += "mouse held; ";
    if (input.GetMouseButtonUp(0)) s += "mouse up; ";
    if (input.GetKeyDown(engine::KeyCode::Escape)) s += "escape; ";
    return s;
}

// Reads the snapshot inside each frame, where the toolkit's pointer dispatch reads it.
class Recorder {
public:
    // The callback captures this and the world by address, so the recorder must stay where it was
    // built and the world must outlive it.
    explicit Recorder(TestWorld& world)
        : _sub(world.Scene().PointerDispatch.Subscribe(
              [this, &world] { frames.push_back(Describe(world.Input())); })) {}
    // Declared before _sub, so the vector exists before the callback is subscribed and is
    // destroyed after the subscription.
    std::vector<std::string> frames;

private:
    engine::Subscription _sub;
};

TEST(ScriptedInput, TapPressesInOneFrameAndReleasesInTheNext) {
    TestWorld world;
    Recorder rec(world);
    // Tap steps its two frames itself; the empty third entry comes from the extra StepFrames.
    world.Tap({100, 200}, 2);
    world.StepFrames(1);
    EXPECT_EQ(rec.frames, (std::vector<std::string>{"finger 2 began at 100,200; ",
                                                    "finger 2 ended at 100,200; ", ""}));

    rec.frames.clear();
    world.Tap({5, 6}, TestWorld::Mouse);
    EXPECT_EQ(rec.frames, (std::vector<std::string>{"mouse down; mouse held; ", "mouse up; "}));
    EXPECT_EQ(world.Input().MousePosition().XY(), (Vector2{5, 6}));
}

TEST(ScriptedInput, DragMovesAlongTheLineOncePerFrame) {
    TestWorld world;
    Recorder rec(world);
    // Three frame times give three moves, each a third of the way: 10,20 then 20,40 then 30,60.
    // The press and the release take a frame each, which makes five.
    world.Drag({0, 0}, {30, 60}, 3 * TestWorld::FrameTime);
    EXPECT_EQ(rec.frames,
              (std::vector<std::string>{"finger 0 began at 0,0; ", "finger 0 moved at 10,20; ",
                                        "finger 0 moved at 20,40; ", "finger 0 moved at 30,60; ",
                                        "finger 0 ended at 30,60; "}));

    // Two fingers at once, and the mouse, queued by hand.
    rec.frames.clear();
    // Press only queues, so all three land in the next frame. Finger 1 is queued first, yet the
    // snapshot lists finger 0 before it.
    world.Press({1, 1}, 1);
    world.Press({2, 2}, 0);
    world.Press({3, 3}, TestWorld::Mouse);
    world.StepFrames(1);
    // Finger 0 gets no event in this frame and must therefore read as stationary.
    world.Move({4, 4}, 1);
    world.Release({3, 3}, TestWorld::Mouse);
    world.Events().push_back(engine::InputEvent::Key(engine::KeyCode::Escape));
    world.StepFrames(1);
    EXPECT_EQ(rec.frames,
              (std::vector<std::string>{
                  "finger 0 began at 2,2; finger 1 began at 1,1; mouse down; mouse held; ",
                  "finger 0 stationary at 2,2; finger 1 moved at 4,4; mouse up; escape; "}));
}

TEST(ScriptedInput, PressAndReleaseQueuedForTheSameFrameStillShowTheTap) {
    TestWorld world;
    Recorder rec(world);
    // Both events are waiting before the first step. The release has to be held back a frame, or
    // the press would never be visible.
    world.Press({7, 8});
    world.Release({7, 8});
    world.StepFrames(2);
    EXPECT_EQ(rec.frames,
              (std::vector<std::string>{"finger 0 began at 7,8; ", "finger 0 ended at 7,8; "}));
}

TEST(ScriptedInput, PlatformEventsQueuedByHandReachTheFrameBeforeItsComponents) {
    TestWorld world;
    auto& screen = world.Scene().GetScreen();
    std::vector<std::string> seen;
    // Both callbacks write to the same list, so its order shows that the resize is applied before
    // pointer dispatch runs.
    auto sized = screen.SizeChanged.Subscribe(
        [&](int w, int h) { seen.push_back(std::to_string(w) + "x" + std::to_string(h)); });
    auto pointer = world.Scene().PointerDispatch.Subscribe([&] {
        seen.push_back("frame sees " + std::to_string(screen.Width()) + "x" +
                       std::to_string(screen.Height()));
    });
    world.Events().push_back(engine::InputEvent::Size(1024, 768));
    world.Events().push_back(engine::InputEvent::Size(0, 768)); // nonsense is ignored
    world.StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1024x768", "frame sees 1024x768"}));
}

} // namespace
