/*
 * Drives an Animator through a small hand controller and checks which state it is in and which
 * clip events arrive. Clips and controller are parsed from inline JSON; a test then sets triggers
 * or plays a state and steps the scene frame by frame, since triggers and clip time take effect in
 * those steps. A component on the same object records the events it receives. The last test feeds
 * the controller parser faulty input and reads the log.
 */
#include "engine/anim/Animator.h"

#include "AnimWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipEventReceiver.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A drag hand's hint: takes the hand's clip events by name.
class HandHint final : public Component, public ClipEventReceiver {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;
    void OnClipEvent(const std::string& name) override {
        // Recorded before the callback runs, so the list holds the event even when the callback
        // changes the state.
        calls.push_back(name);
        if (onEvent) onEvent(name);
    }
};

// A state is either a bare clip name or an object with "clip" and "loop". "*" lets Press be
// entered from whichever state is current, and "onEnd" leaves Unpress when its clip finishes,
// without a trigger.
constexpr const char* kController = R"({
  "entry": "Idle",
  "states": {
    "Idle": {"clip": "hand_idle", "loop": true},
    "Press": "hand_press",
    "Unpress": {"clip": "hand_unpress", "loop": false},
    "Appears": "hand_appears"
  },
  "transitions": [
    {"from": "*", "to": "Press", "trigger": "Press"},
    {"from": "Press", "to": "Unpress", "trigger": "Unpress"},
    {"from": "Unpress", "to": "Idle", "onEnd": true}
  ]
})";

// The AnimWorld base is built first, so the scene is ready when the hand object is created from
// it.
struct HandWorld : AnimWorld {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    SceneObject& hand = scene.CreateObject("Hand");
    HandHint* hint = nullptr;
    Animator* animator = nullptr;

    HandWorld() {
        auto add = [&](const char* json) {
            auto c = AnimationClip::Parse(std::string_view(json), fields, log, "clip.json");
            // Stored under the name inside the clip's JSON, which is the name the controller's
            // states use.
            clips[c->GetName()] = c;
        };
        add(R"({"name": "hand_idle", "wrap": "loop", "tracks": [{"property": "scale", "keys": [[0, 0]]}]})");
        add(R"({"name": "hand_press", "wrap": "hold", "events": [[0.25, "Taken"]],
                "tracks": [{"property": "rotation", "keys": [[0, 0], [0.25, -20]]}]})");
        add(R"({"name": "hand_unpress", "events": [[0.125, "VisualUnpressed"], [0.5, "UnpressFinished"]],
                "tracks": [{"property": "rotation", "keys": [[0, -20], [0.5, 0]]}]})");
        add(R"({"name": "hand_appears", "events": [[0.5, "Appeared"]]})");
        hint = &hand.AddComponent<HandHint>();
        animator = &hand.AddComponent<Animator>();
        // The parser asks this for each clip by name; an unknown name gives null.
        auto source = [this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
            auto it = clips.find(std::string(name));
            return it == clips.end() ? nullptr : it->second;
        };
        animator->SetController(
            AnimatorController::Parse(std::string_view(kController), source, log, "hand.json"));
    }
};
} // namespace

TEST(Animator, TriggersDriveTheStatesAndClipEventsReachTheHandler) {
    HandWorld w;
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Idle");
    w.StepFrames(4);
    w.animator->SetTrigger("Press");
    w.Step();
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Press");
    EXPECT_FALSE(w.animator->IsTriggerSet("Press")) << "a trigger is used up by its transition";
    // 40 frames are 0.625 s, well past the clip's end at 0.25 s, so this shows both that the pose
    // stays and that "Taken" is not sent again.
    w.StepFrames(40);
    EXPECT_EQ(w.hint->calls, (std::vector<std::string>{"Taken"}));
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Press") << "the pressed pose is held";
    EXPECT_NEAR(w.hand.GetTransform().GetLocalEulerAngles().z, -20, 1e-3f);

    w.animator->SetTrigger("Unpress");
    w.StepFrames(16); // 0.25 s into the unpress clip
    EXPECT_EQ(w.hint->calls, (std::vector<std::string>{"Taken", "VisualUnpressed"}));
    // Together with the 16 frames before, this makes 32 frames or 0.5 s, exactly the clip's last
    // key and event. The event must still arrive although the state changes at that same moment.
    w.StepFrames(16);
    EXPECT_EQ(w.hint->calls,
              (std::vector<std::string>{"Taken", "VisualUnpressed", "UnpressFinished"}));
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Idle")
        << "the end of the unpress clip leads back to Idle";
    EXPECT_EQ(w.Warnings(), 0u);
}

TEST(Animator, TriggersWithoutATransitionWaitAndCanBeReset) {
    HandWorld w;
    w.animator->Play("Appears");
    w.animator->SetTrigger("Unpress"); // Appears has no Unpress transition
    w.StepFrames(8);
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Appears");
    EXPECT_TRUE(w.animator->IsTriggerSet("Unpress"));
    w.animator->SetTrigger("Press");
    w.Step();
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Press");
    // Must come before the next step: Press does have an Unpress transition, so the trigger still
    // waiting from Appears would be taken there.
    w.animator->ResetTrigger("Unpress");
    w.StepFrames(4);
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Press") << "a reset trigger no longer fires";
    EXPECT_FALSE(w.animator->Play("Nope"));
    EXPECT_TRUE(w.log.Contains("no state \"Nope\""));
}

TEST(Animator, AHandlerMayChangeTheStateInsideAClipEvent) {
    HandWorld w;
    // The tap hand: when it has appeared the hint plays the next state at once.
    w.hint->onEvent = [&](const std::string& name) {
        if (name == "Appeared") w.animator->Play("Press");
    };
    w.animator->Play("Appears");
    // 32 frames are 0.5 s, just reaching the "Appeared" event, whose callback switches the state
    // during that step.
    w.StepFrames(32);
    EXPECT_EQ(w.hint->calls, (std::vector<std::string>{"Appeared"}));
    EXPECT_EQ(w.animator->GetCurrentStateName(), "Press");
    // Another 16 frames, 0.25 s, bring the newly started press clip to its "Taken" event, so the
    // clip played from inside the callback runs normally.
    w.StepFrames(16);
    EXPECT_EQ(w.hint->calls, (std::vector<std::string>{"Appeared", "Taken"}));
}

// The clip source finds nothing here. State A is still kept without its clip, while both
// transitions are dropped: one leads to the missing state B, the other has no trigger.
TEST(Animator, AControllerNamingMissingClipsOrStatesLogsAndKeepsTheRest) {
    AnimWorld w;
    auto none = [](std::string_view) -> std::shared_ptr<const AnimationClip> { return nullptr; };
    auto c = AnimatorController::Parse(std::string_view(R"({"states": {"A": "a"},
        "transitions": [{"from": "A", "to": "B", "trigger": "Go"}, {"from": "A", "to": "A"}]})"),
                                       none, w.log, "ctl.json");
    EXPECT_TRUE(w.log.Contains("ctl.json: state \"A\": no clip \"a\""));
    EXPECT_TRUE(w.log.Contains("transition 0: names a state that does not exist"));
    EXPECT_TRUE(w.log.Contains("transition 1: needs a \"trigger\""));
    EXPECT_EQ(c->GetStates().size(), 1u);
    EXPECT_EQ(c->GetEntryState(), "A");
    EXPECT_TRUE(c->GetTransitions().empty());
    // A clip named by something other than text is left out, as a missing clip is logged (it ended
    // the program once).
    auto odd = AnimatorController::Parse(std::string_view(R"({"states": {"A": {"clip": 7}, "B": "b"}})"), none,
                                         w.log, "odd.json");
    EXPECT_TRUE(w.log.Contains("odd.json: state \"A\": \"clip\" must be a clip name; left out"));
    ASSERT_EQ(odd->GetStates().size(), 1u);
    // No "entry" is given and A was left out, so the entry falls to B, the state that remains.
    EXPECT_EQ(odd->GetEntryState(), "B");
    // Even unreadable JSON gives back a controller object, one without states, rather than null.
    auto broken = AnimatorController::Parse(std::string_view("{"), none, w.log, "broken.json");
    EXPECT_TRUE(broken->GetStates().empty());
    EXPECT_TRUE(w.log.Contains("broken.json: not valid JSON"));
}
