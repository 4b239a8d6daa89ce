/*
 * Loads the shipped hand animators from disk and checks that their states and clip events match a
 * fixed table. The hints wait for these calls by name, so a renamed or lost event would leave a
 * hint waiting. A further test covers a hand that does not exist.
 */
#include "framework/hand-hint/HandAnimatorAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row is one state of one controller. An empty event list means that the clip must make no
// calls at all.
struct Expected {
    const char* controller;
    const char* state;
    std::vector<std::string> events; // the calls the hint waits for, in clip order
};

// The shipped hands have every state the hints play and make every keyed call they wait for.
TEST(HandAnimatorAssets, TheShippedHandsHaveTheirStatesAndClipEvents) {
    const std::vector<Expected> cases{
        {"drag_hand", "Idle", {}},
        {"drag_hand", "Press", {"Taken"}},
        {"drag_hand", "Unpress", {"VisualUnpressed", "UnpressFinished"}},
        {"drag_hand", "TapItem", {"Tapped"}},
        {"drag_hand", "TapTarget", {"TargetTapped", "UnpressFinished"}},
        {"tap_hand", "hand_Idle", {}},
        {"tap_hand", "hand_Appears", {"Appeared"}},
        {"tap_hand", "hand_Taps", {"Finished"}},
        {"swipe_hand", "Idle", {}},
        {"swipe_hand", "hand_swipe", {"Finished"}},
    };
    for (const Expected& c : cases) {
        engine::Log log;
        // Keeps messages off the console while they are still counted and searchable.
        log.SetEcho(false);
        // The controller is loaded afresh for each row with a new log, so a warning is charged to
        // the right hand.
        auto controller =
            orvanta::HandAnimatorAssets::Load(SORTING_GAME_RESOURCES, c.controller, log);
        ASSERT_TRUE(controller) << c.controller;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u)
            << c.controller;
        const auto* state = controller->FindState(c.state);
        ASSERT_NE(state, nullptr) << c.controller << " " << c.state;
        ASSERT_TRUE(state->clip);
        std::vector<std::string> events;
        for (const auto& e : state->clip->GetEvents())
            events.push_back(e.name);
        // Compares whole lists, so an extra, missing or reordered event fails as well.
        EXPECT_EQ(events, c.events) << c.controller << " " << c.state;
    }
}

TEST(HandAnimatorAssets, AMissingHandIsALogLineAndNoController) {
    engine::Log log;
    log.SetEcho(false);
    EXPECT_FALSE(orvanta::HandAnimatorAssets::Load(SORTING_GAME_RESOURCES, "no_hand", log));
    EXPECT_TRUE(log.Contains("No hand animator"));
}

} // namespace
