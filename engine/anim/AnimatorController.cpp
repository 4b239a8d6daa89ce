/*
 * Builds an animator's state table from JSON. States are read first, because transitions and the
 * entry are then checked against their names; what does not fit is logged and left out. A parsed
 * controller therefore has transitions that lead only to existing states, and each state has a
 * clip, if only an empty one.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {
void Warn(Log& log, std::string_view source, const std::string& what) {
    log.Warning("Animator controller " + std::string(source) + ": " + what);
}
} // namespace

AnimatorController::AnimatorController(std::vector<State> states,
                                       std::vector<Transition> transitions, std::string entry)
    : _states(std::move(states)), _transitions(std::move(transitions)), _entry(std::move(entry)) {}

// Returns the first state of that name, or null. The pointer refers into the controller's own
// list, so it must not outlive the controller.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& doc,
                                                                    const ClipSource& clips,
                                                                    Log& log,
                                                                    std::string_view source) {
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string entry;
    if (!doc.is_object()) {
        Warn(log, source, "the document must be an object; no states");
        return std::make_shared<AnimatorController>(std::move(states), std::move(transitions),
                                                    std::move(entry));
    }
    // A missing "states" and one of the wrong type are treated alike: one log line and no states,
    // after which every transition is refused too.
    if (const auto list = doc.find("states"); list != doc.end() && list->is_object()) {
        for (const auto& [name, s] : list->items()) {
            State state{name, nullptr, std::nullopt};
            // The clip defaults to the state's own name. "idle": {} plays the clip "idle", "idle":
            // "stand" plays "stand", and {"clip": "stand", "loop": true} plays "stand" looped.
            std::string clipName = name;
            if (s.is_string())
                clipName = s.get<std::string>();
            else if (s.is_object()) {
                if (const auto clip = s.find("clip"); clip != s.end()) {
                    // Drops the whole state, unlike a bad "loop" below, which only loses the
                    // setting.
                    if (!clip->is_string()) {
                        Warn(log, source, "state \"" + name + "\": \"clip\" must be a clip name; left out");
                        continue;
                    }
                    clipName = clip->get<std::string>();
                }
                // When absent or not a boolean, `wrap` stays empty and the clip's own mode
                // applies. False is not the same as absent: it forces Once even on a clip that
                // loops or holds.
                if (const auto loop = s.find("loop"); loop != s.end()) {
                    if (loop->is_boolean())
                        state.wrap = loop->get<bool>() ? WrapMode::Loop : WrapMode::Once;
                    else
                        Warn(log, source, "state \"" + name + "\": \"loop\" must be true or false");
                }
            } else {
                Warn(log, source,
                     "state \"" + name + "\": must be a clip name or an object; left out");
                continue;
            }
            // An empty `clips` function would throw when called, so it is treated as finding
            // nothing.
            state.clip = clips ? clips(clipName) : nullptr;
            if (!state.clip) {
                Warn(log, source,
                     "state \"" + name + "\": no clip \"" + clipName + "\"; it shows nothing");
                // The state is kept with an empty clip of zero length, so transitions and the
                // entry can still name it and `clip` is not null for whoever plays it.
                state.clip = std::make_shared<AnimationClip>(clipName, 0.0f, WrapMode::Once,
                                                             std::vector<AnimationClip::Track>{},
                                                             std::vector<AnimationClip::Event>{});
            }
            states.push_back(std::move(state));
        }
    } else {
        Warn(log, source, "\"states\" must be an object of states");
    }
    // Looks in the local list, so it may be used only after the states are read and before they
    // are moved into the controller at the end.
    auto known = [&](const std::string& n) {
        for (const auto& s : states)
            if (s.name == n) return true;
        return false;
    };
    if (const auto list = doc.find("transitions"); list != doc.end()) {
        if (!list->is_array())
            Warn(log, source, "\"transitions\" must be an array");
        else
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Json& t = (*list)[i];
                const std::string where = "transition " + std::to_string(i) + ": ";
                if (!t.is_object() || !t.contains("from") || !t.contains("to") ||
                    !t["from"].is_string() || !t["to"].is_string()) {
                    Warn(log, source, where + "needs \"from\" and \"to\"; left out");
                    continue;
                }
                // The trigger starts out empty, which is how a transition at the clip's end is
                // stored.
                Transition tr{t["from"].get<std::string>(), t["to"].get<std::string>(), {}};
                // A text "trigger" wins over "onEnd" when both are given. Without one, "onEnd"
                // must be exactly true; a transition with neither has nothing to set it off and is
                // left out.
                if (const auto trig = t.find("trigger"); trig != t.end() && trig->is_string())
                    tr.trigger = trig->get<std::string>();
                else if (!(t.contains("onEnd") && t["onEnd"] == true)) {
                    Warn(log, source, where + "needs a \"trigger\" or \"onEnd\": true; left out");
                    continue;
                }
                // "*" is accepted as a source only. As a target it is looked up like any other
                // name, since there must be one definite state to enter.
                if ((tr.from != "*" && !known(tr.from)) || !known(tr.to)) {
                    Warn(log, source, where + "names a state that does not exist; left out");
                    continue;
                }
                transitions.push_back(std::move(tr));
            }
    }
    // A wrong entry is logged and leaves `entry` empty, so the fallback below applies to it as
    // well as to a missing one.
    if (const auto e = doc.find("entry"); e != doc.end()) {
        if (e->is_string() && known(e->get<std::string>()))
            entry = e->get<std::string>();
        else
            Warn(log, source, "\"entry\" must name a state; starting in the first");
    }
    // The ordered JSON type keeps the file's order, so "first" means the first accepted state as
    // written: with "run" before "idle" and no entry, it is "run". Without any states the entry
    // stays empty, and FindState finds nothing for it.
    if (entry.empty() && !states.empty()) entry = states.front().name;
    return std::make_shared<AnimatorController>(std::move(states), std::move(transitions),
                                                std::move(entry));
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const ClipSource& clips,
                                                                    Log& log,
                                                                    std::string_view source) {
    // Parses without exceptions; bad text comes back as a discarded value and gives a controller
    // with no states instead of a null pointer.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Warn(log, source, "not valid JSON; no states");
        return std::make_shared<AnimatorController>(std::vector<State>{}, std::vector<Transition>{},
                                                    std::string{});
    }
    return Parse(doc, clips, log, source);
}

} // namespace engine
