#pragma once

#include "engine/anim/ClipEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine {
class Animator;
} // namespace engine

namespace orvanta {

class Storyboard;

// An animated hand that shows the child what to do. It sits on a child of the hand's root;
// the root is what gets placed and moved. The hand's clips call back by name at keyed moments.
class HandHintBase : public engine::Component, public engine::ClipEventReceiver {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::SceneObject> InitObject;
    engine::Vector2 InitPosition{};
    bool IsLocalPosition = false;

    bool IsAnimating() const { return _isAnimating; }

    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Init(engine::Vector2 from, bool isLocalPosition);
    void UpdateInitPosition();
    void UpdatePosition(engine::Transform& targetTransform, engine::Vector2 value) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnClipEvent(const std::string&) override {}
    // The hand's root: the parent of this component's object (itself when it has none).
    engine::Transform& Root() const;
    // Plays a state, or leaves a log line when there is no animator.
    void PlayState(const char* state);
    // Moves a point in a straight line from `from` to `to` in `seconds`, in place of the glide
    // under way: `onTick` gets every point, `onDone` (may be empty) runs at the end.
    void Glide(engine::Vector2 from, engine::Vector2 to, float seconds,
               std::function<void(engine::Vector2)> onTick, std::function<void()> onDone);
    void StopGlide();

    bool _isAnimating = false;
    engine::Ref<engine::SceneObject> _initObject;

private:
    engine::Ref<Storyboard> _glide;
    engine::Subscription _glideTick;
    engine::Subscription _glideDone;
};

} // namespace orvanta
