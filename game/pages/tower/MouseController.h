#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class Storyboard;
class UIButtonSimple;
} // namespace orvanta

namespace game {
class MediaPlayer;
}

namespace game::tower {

// The mouse that walks across the floor: from -500 to 1500 in 10 s, a pause off screen, in
// again from -1500 to -500, a pause, and over again. A tap makes it dash on to where it was
// going; taps during the dash do nothing.
class MouseController : public engine::Component {
public:
    static constexpr const char* Animation = "mouse";
    static constexpr const char* WalkSound = "tower_mouse_walk";
    static constexpr const char* RunSound = "tower_mouse_run";
    static constexpr float WalkSeconds = 10;
    static constexpr double PauseSeconds = 3;
    static constexpr float RunTimeScale = 2;

    engine::Ref<engine::SkeletonAnimation> Mouse;
    engine::Ref<orvanta::UIButtonSimple> Button;

    void Init();
    bool IsTapped() const { return _mouseTapped; }
    engine::Vector3 GetTargetPosition() const { return _targetPosition; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void MoveMouse(float duration);
    void OnMouseClick();
    void OnPauseOver();
    void StopMoving();

    std::weak_ptr<MediaPlayer> _mediaPlayer;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Ref<orvanta::Storyboard> _storyboard;
    bool _mouseTapped = false;
    engine::Vector3 _targetPosition{1500, 0, 0};
    const engine::Vector3 _defoultPosition{-500, 0, 0};
    engine::Subscription _click;
    engine::Subscription _walked;
    engine::Subscription _step;
    engine::Subscription _tick;
};

} // namespace game::tower
