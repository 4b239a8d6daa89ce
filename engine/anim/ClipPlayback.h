#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Log;
class SceneObject;

// The play head of one clip on one object tree, shared by ClipPlayer and Animator.
// Advance moves the time, poses the targets at the new time, then reports every event the
// time passed, in order: an event fires once in each pass of the clip, also when one step
// jumps over several passes. An event exactly at the start fires on the first step.
class ClipPlayback {
public:
    // Starts from time 0 and poses at once. The wrap mode defaults to the clip's own.
    void Start(std::shared_ptr<const AnimationClip> clip, SceneObject& root, Log& log,
               std::optional<WrapMode> wrap = std::nullopt);
    void Stop();

    bool IsPlaying() const { return _playing; }
    const AnimationClip* GetClip() const { return _clip.get(); }
    // Time inside the current pass.
    double GetTime() const { return _time; }
    // True once a clip that plays once has reached its end (it is then no longer playing).
    bool HasEnded() const { return _ended; }

    // A handler may start, stop or replace this playback; the rest of the step's events are
    // then dropped.
    void Advance(double deltaTime, const std::function<void(const std::string&)>& onEvent);

    // Passes beyond this in one step are skipped (a very short loop in a long frame).
    static constexpr int MaxPassesPerStep = 64;

private:
    void Bind(Log& log);
    void Pose(float time);

    std::shared_ptr<const AnimationClip> _clip;
    Ref<SceneObject> _root;
    std::vector<Ref<Component>> _targets;         // per track; empty Ref when the target is missing
    std::vector<const std::string*> _fired;       // this step's events, names held by _clip
    std::weak_ptr<const AnimationClip> _reported; // the last clip whose missing targets were logged
    WrapMode _wrap = WrapMode::Once;
    double _time = 0;
    std::uint64_t _generation = 0;
    bool _playing = false;
    bool _fresh = false; // the next step includes events at the start time
    bool _ended = false;
};

} // namespace engine
