/*
 * Feeds hand-written pointer lists to the tap tracker and checks which fingers end in a tap. The
 * tracker is given one list per frame together with the slop, the distance a finger may stray from
 * where it went down. A tap needs a Down, no straying beyond the slop and an Up, with the finger
 * present in every list in between.
 */
#include "framework/input/TapTracker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using orvanta::Pointer;
using orvanta::PointerActionEnum;

// The delta is left empty, so the expected taps follow from the positions alone.
Pointer P(int id, PointerActionEnum action, float x, float y) {
    return Pointer(id, action, {x, y, 0}, {});
}
constexpr auto Down = PointerActionEnum::Down;
constexpr auto Move = PointerActionEnum::Move;
constexpr auto Up = PointerActionEnum::Up;

struct Case {
    const char* name;
    std::vector<std::vector<Pointer>> frames; // the reporter's lists, one per frame
    std::vector<int> taps;                    // ids of the taps, in the order they ended
};

TEST(TapTracker, TellsTapsFromDragsAndLostFingers) {
    const float slop = 10;
    // Distance is measured from the Down point and not added up along the way: the wobbling finger
    // gets at most about 8.5 away, at (103, 108), and still taps. The one that reaches 111 is 11
    // away and stays disqualified after coming back. The Up position counts too, as the lift 20
    // away shows.
    const std::vector<Case> cases{
        {"down and up on the spot", {{P(0, Down, 100, 100)}, {P(0, Up, 100, 100)}}, {0}},
        {"held long, wobbling within the slop",
         {{P(0, Down, 100, 100)},
          {P(0, Move, 106, 96)},
          {P(0, Move, 100, 100)},
          {P(0, Move, 103, 108)},
          {P(0, Up, 104, 104)}},
         {0}},
        {"strayed past the slop and came back",
         {{P(0, Down, 100, 100)},
          {P(0, Move, 111, 100)},
          {P(0, Move, 100, 100)},
          {P(0, Up, 100, 100)}},
         {}},
        {"lifted far away without a move report",
         {{P(0, Down, 100, 100)}, {P(0, Up, 100, 120)}},
         {}},
        {"gone from the list without an up (lifted outside)",
         {{P(0, Down, 100, 100)}, {}, {P(0, Up, 100, 100)}},
         {}},
        {"slid in already down", {{P(0, Move, 100, 100)}, {P(0, Up, 100, 100)}}, {}},
        {"two fingers, both tapping, in list order",
         {{P(1, Down, 100, 100), P(0, Down, 300, 100)}, {P(1, Up, 100, 100), P(0, Up, 300, 100)}},
         {1, 0}},
        {"one finger leaving while the other stays",
         {{P(0, Down, 100, 100), P(1, Down, 300, 100)},
          {P(1, Move, 300, 100)},
          {P(1, Up, 300, 100)}},
         {1}},
        {"the mouse", {{P(-1, Down, 5, 5)}, {P(-1, Move, 5, 5)}, {P(-1, Up, 5, 5)}}, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tracker for each case, since some cases end with state that the next one must not
        // see.
        orvanta::TapTracker tracker;
        std::vector<int> taps;
        for (const auto& frame : c.frames)
            for (const auto& tap : tracker.Update(frame, slop))
                taps.push_back(tap.id);
        // Order matters in this comparison: the two-finger case expects 1 before 0, as in the list
        // and not by id.
        EXPECT_EQ(taps, c.taps);
    }
}

TEST(TapTracker, ATapIsWhereTheFingerWentDown) {
    orvanta::TapTracker tracker;
    tracker.Update({P(0, Down, 100, 100)}, 10);
    // The lift is about 8.6 from the Down point, inside the slop, and the tap still reports (100,
    // 100).
    const auto taps = tracker.Update({P(0, Up, 107, 95)}, 10);
    // Has to stop the test on failure, because the next lines index the first tap.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].position.x, 100);
    EXPECT_EQ(taps[0].position.y, 100);
}

TEST(TapTracker, StillnessLastsUntilTheFingerStraysAndClearForgetsEveryFingerDown) {
    orvanta::TapTracker tracker;
    EXPECT_FALSE(tracker.IsStill(0)) << "an unknown finger";
    tracker.Update({P(0, Down, 0, 0), P(1, Down, 50, 0)}, 10);
    EXPECT_TRUE(tracker.IsStill(0));
    // 9 is within the slop of 10 and 12, in the next update, is beyond it; finger 1 rests and must
    // not be affected.
    tracker.Update({P(0, Move, 9, 0), P(1, Move, 50, 0)}, 10);
    EXPECT_TRUE(tracker.IsStill(0));
    tracker.Update({P(0, Move, 12, 0), P(1, Move, 50, 0)}, 10);
    EXPECT_FALSE(tracker.IsStill(0));
    EXPECT_TRUE(tracker.IsStill(1));
    tracker.Clear();
    // Finger 1 was still just before, so only the clear can have changed the answer.
    EXPECT_FALSE(tracker.IsStill(1));
    EXPECT_TRUE(tracker.Update({P(1, Up, 50, 0)}, 10).empty())
        << "a finger down before the clear ends in no tap";
}

} // namespace
