// libFuzzer target for the files under Clips: the input is read as a keyframe clip, with the
// registry the pages use, and as a state machine of clips (a "controller", whose states may
// name that clip). Any text gives a clip and a controller (empty ones when the file cannot be
// used), and both play on a small object tree like the pages' (a widget with named children,
// one of them a skeleton) without writing anything but finite numbers into it.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.SetEcho(false);
    static const engine::FieldRegistry fields;
    const auto clip = engine::AnimationClip::Parse(text, fields, log, "fuzz.json");
    if (!clip || !std::isfinite(clip->GetDuration()) || clip->GetDuration() < 0) __builtin_trap();

    const auto controller = engine::AnimatorController::Parse(
        text, [&clip](std::string_view name) { return name == clip->GetName() ? clip : nullptr; }, log, "fuzz.controller.json");
    if (!controller) __builtin_trap();
    for (const auto& state : controller->GetStates())
        if (!state.clip) __builtin_trap();

    engine::VirtualClock clock;
    engine::Scene scene(log, clock);
    scene.Load();
    engine::SceneObject& item = scene.CreateObject("Item");
    item.AddComponent<engine::UISprite>();
    std::vector<engine::SceneObject*> parts{&scene.CreateObject("Picture", &item.GetTransform()),
                                            &scene.CreateObject("View", &item.GetTransform()),
                                            &scene.CreateObject("Seat", &item.GetTransform())};
    parts[0]->AddComponent<engine::UISprite>();
    parts[1]->AddComponent<engine::SkeletonAnimation>();
    scene.CreateObject("Cloud", &parts[2]->GetTransform()).AddComponent<engine::UISprite>();
    auto& player = item.AddComponent<engine::ClipPlayer>();
    player.PlayAutomatically = false;
    player.AddClip(clip);
    player.Play();
    // The same tree again under the state machine, its triggers set one by one.
    engine::SceneObject& hand = scene.CreateObject("Hand");
    parts.push_back(&scene.CreateObject("Picture", &hand.GetTransform()));
    parts.back()->AddComponent<engine::UISprite>();
    auto& animator = hand.AddComponent<engine::Animator>();
    animator.SetController(controller);
    std::size_t trigger = 0;
    // A few uneven frames across the clip and past its end.
    for (const double dt : {0.0, 1.0 / 60, 0.25, 1.0 / 30, 2.0, 0.5, 10.0}) {
        scene.Step(dt);
        const auto& transitions = controller->GetTransitions();
        if (trigger < transitions.size()) animator.SetTrigger(transitions[trigger++].trigger);
        for (engine::SceneObject* part : parts) {
            const engine::Transform& t = part->GetTransform();
            if (!Finite(t.GetLocalPosition()) || !Finite(t.GetLocalScale()) || !Finite(t.GetLocalEulerAngles()))
                __builtin_trap();
        }
    }
    return 0;
}
