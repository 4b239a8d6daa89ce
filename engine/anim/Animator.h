#pragma once

#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// A small state machine of clips. It enters the controller's entry state when it is enabled
// (so a deactivated animator starts over), follows trigger transitions and end-of-clip
// transitions in the animation phase, and delivers clip events by name to the
// ClipEventReceiver components of its object (and to ClipEvent).
//
// In each animation phase: first a set trigger that the current state (or "*") has a
// transition for is used up and the target state starts from 0; then the state's clip
// advances (pose, then events); then, if a clip that plays once has ended, its end
// transition is taken. Triggers that no transition uses stay set until ResetTrigger.
class Animator final : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* GetController() const { return _controller.get(); }

    // Starts the state from its beginning; false (with a log line) for an unknown state.
    bool Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    const std::string& GetCurrentStateName() const { return _state; }
    // True while the current state's clip plays (false once a clip that plays once ended).
    bool IsPlaying() const { return _playback.IsPlaying(); }

    Event<const std::string&> ClipEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(double deltaTime);
    bool Enter(std::string_view state);
    void Deliver(const std::string& name);

    std::shared_ptr<const AnimatorController> _controller;
    std::string _state;
    std::vector<std::string> _triggers;
    ClipPlayback _playback;
    Subscription _phase;
    unsigned _entries = 0; // counts state changes, so a handler's change is seen
};

} // namespace engine
