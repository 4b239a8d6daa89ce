#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <optional>
#include <vector>

namespace test {

// The drag hand's states and triggers with short clip timings: the press takes hold at 0.2 s,
// the let-go is seen at 0.1 s and over at 0.4 s. Tapping: the item is tapped at 0.2 s; the
// target 0.1 s into its clip, which ends at 0.8 s.
inline std::shared_ptr<const engine::AnimatorController> DragHandController() {
    using engine::AnimationClip;
    auto clip = [](const char* name, float duration, engine::WrapMode wrap,
                   std::vector<AnimationClip::Event> events) {
        return std::make_shared<const AnimationClip>(
            name, duration, wrap, std::vector<AnimationClip::Track>{}, std::move(events));
    };
    return std::make_shared<const engine::AnimatorController>(
        std::vector<engine::AnimatorController::State>{
            {"Idle", clip("hand_idle", 1, engine::WrapMode::Loop, {}), std::nullopt},
            {"Press", clip("hand_press", 0.3f, engine::WrapMode::Hold, {{0.2f, "Taken"}}),
             std::nullopt},
            {"Unpress",
             clip("hand_unpress", 0.4f, engine::WrapMode::Once,
                  {{0.1f, "VisualUnpressed"}, {0.4f, "UnpressFinished"}}),
             std::nullopt},
            {"TapItem", clip("hand_tap_item", 0.3f, engine::WrapMode::Hold, {{0.2f, "Tapped"}}),
             std::nullopt},
            {"TapTarget",
             clip("hand_tap_target", 0.8f, engine::WrapMode::Once,
                  {{0.1f, "TargetTapped"}, {0.8f, "UnpressFinished"}}),
             std::nullopt}},
        std::vector<engine::AnimatorController::Transition>{{"*", "Press", "Press"},
                                                            {"Press", "Unpress", "Unpress"},
                                                            {"Unpress", "Idle", ""},
                                                            {"*", "TapItem", "TapItem"},
                                                            {"TapItem", "TapTarget", "TapTarget"},
                                                            {"TapTarget", "Idle", ""}},
        "Idle");
}

} // namespace test

namespace test {

// The tap hand: it has appeared at 0.2 s, and its two taps end at 0.6 s.
inline std::shared_ptr<const engine::AnimatorController> TapHandController() {
    using engine::AnimationClip;
    auto clip = [](const char* name, float duration, engine::WrapMode wrap,
                   std::vector<AnimationClip::Event> events) {
        return std::make_shared<const AnimationClip>(
            name, duration, wrap, std::vector<AnimationClip::Track>{}, std::move(events));
    };
    return std::make_shared<const engine::AnimatorController>(
        std::vector<engine::AnimatorController::State>{
            {"hand_Idle", clip("hand_idle", 1, engine::WrapMode::Loop, {}), std::nullopt},
            {"hand_Appears",
             clip("hand_appears", 0.2f, engine::WrapMode::Hold, {{0.2f, "Appeared"}}),
             std::nullopt},
            {"hand_Taps", clip("hand_taps", 0.6f, engine::WrapMode::Once, {{0.6f, "Finished"}}),
             std::nullopt},
            {"hand_swipe", clip("hand_swipe", 0.5f, engine::WrapMode::Once, {{0.5f, "Finished"}}),
             std::nullopt},
            {"Idle", clip("idle", 1, engine::WrapMode::Loop, {}), std::nullopt}},
        std::vector<engine::AnimatorController::Transition>{}, "hand_Idle");
}

} // namespace test
