#pragma once

#include "engine/anim/AnimationClip.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// The states of an Animator and the transitions between them. docs/animation.md has the
// format: states name a clip (and may force looping or not); a transition goes from a state
// (or from any state, "*") to another when a trigger is set, or when a clip that plays once
// has ended.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::optional<WrapMode> wrap; // none: the clip's own
    };
    struct Transition {
        std::string from; // "*" for any state
        std::string to;
        std::string trigger; // empty: when the clip has ended
    };
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

    AnimatorController(std::vector<State> states, std::vector<Transition> transitions,
                       std::string entry);

    // Clips are found by name through `clips`; a missing clip is a log line and an empty clip.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::ordered_json& document,
                                                           const ClipSource& clips, Log& log,
                                                           std::string_view source);
    static std::shared_ptr<const AnimatorController>
    Parse(std::string_view text, const ClipSource& clips, Log& log, std::string_view source);

    const State* FindState(std::string_view name) const;
    const std::string& GetEntryState() const { return _entry; }
    const std::vector<State>& GetStates() const { return _states; }
    const std::vector<Transition>& GetTransitions() const { return _transitions; }

private:
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::string _entry;
};

} // namespace engine
