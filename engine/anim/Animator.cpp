/*
 * Runs one clip at a time as the controller's current state and moves between states on triggers
 * or at a clip's end. State changes go through Enter, which restarts the playback and counts the
 * entry, so Animate can tell when an event handler changed the state under it.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipEventReceiver.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _state.clear();
    _playback.Stop();
    // While disabled nothing is started; OnEnable enters the entry state later.
    if (_controller && IsActiveAndEnabled()) Enter(_controller->GetEntryState());
}

bool Animator::Enter(std::string_view name) {
    const AnimatorController::State* state = _controller ? _controller->FindState(name) : nullptr;
    // An unknown name leaves the current state and its playback as they were.
    if (!state) return false;
    ++_entries;
    _state = state->name;
    _playback.Start(state->clip, GetSceneObject(), GetScene().GetLog(), state->wrap);
    return true;
}

bool Animator::Play(std::string_view state) {
    if (Enter(state)) return true;
    GetScene().GetLog().Warning("Animator: no state \"" + std::string(state) + "\"", GetName());
    return false;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!IsTriggerSet(trigger)) _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase_if(_triggers, [&](const std::string& t) { return t == trigger; });
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(_triggers.begin(), _triggers.end(), trigger) != _triggers.end();
}

void Animator::OnEnable() {
    _phase = GetScene().AnimationPhase.Subscribe([this](double dt) { Animate(dt); });
    if (_controller) Enter(_controller->GetEntryState());
}

void Animator::OnDisable() {
    // The triggers go too, so one set before disabling cannot fire after enabling. The state name
    // stays readable.
    _phase.Release();
    _playback.Stop();
    _triggers.clear();
}

void Animator::Animate(double deltaTime) {
    if (!_controller || !IsActiveAndEnabled()) return;
    // The first match in list order wins, and at most one trigger is used up per phase.
    for (const auto& t : _controller->GetTransitions()) {
        if (t.trigger.empty() || (t.from != "*" && t.from != _state) || !IsTriggerSet(t.trigger))
            continue;
        ResetTrigger(t.trigger);
        Enter(t.to);
        break;
    }
    // Taken after the trigger step, so it detects only entries made while the clip advances.
    const unsigned before = _entries;
    _playback.Advance(deltaTime, [this](const std::string& name) { Deliver(name); });
    // If a handler called Play, even for the same state, the end transition is skipped; it
    // belonged to the clip that was replaced.
    if (_entries != before || !_playback.HasEnded()) return;
    for (const auto& t : _controller->GetTransitions())
        if (t.trigger.empty() && (t.from == "*" || t.from == _state)) {
            Enter(t.to);
            break;
        }
}

void Animator::Deliver(const std::string& name) {
    // Receivers are notified before the subscribers of ClipEvent.
    std::vector<ClipEventReceiver*> receivers;
    GetSceneObject().GetComponents<ClipEventReceiver>(receivers);
    for (ClipEventReceiver* r : receivers)
        r->OnClipEvent(name);
    ClipEvent.Invoke(name);
}

} // namespace engine
