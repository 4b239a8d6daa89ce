/*
 * Moves the object through a two-leg loop made of a storyboard glide and a timed pause. MoveMouse
 * glides to _targetPosition, its completion starts the pause, and OnPauseOver chooses the next leg
 * and calls MoveMouse again. A click replaces the current glide with a shorter one to the same
 * target. _mouseTapped selects the sound and blocks further clicks until the pause is over.
 */
#include "game/pages/tower/MouseController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

namespace game::tower {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float ExitX = 1500;   // off the right edge
constexpr float EnterX = -1500; // off the left edge
} // namespace

void MouseController::Start() {
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    if (Button)
        _click = Button->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OnMouseClick(); });
}

void MouseController::Init() {
    // Fetched here as well as in Start, so the first walk sound does not depend on Start having
    // run.
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    if (Mouse) {
        Mouse->ClearTracks();
        Mouse->SetAnimation(0, Animation, true);
        Mouse->TimeScale = 1;
    }
    _mouseTapped = false;
    MoveMouse(WalkSeconds);
}

// Ends both the glide and the pause, with their subscriptions, so neither can call back into a leg
// that has been replaced.
void MouseController::StopMoving() {
    if (_storyboard) _storyboard->Stop();
    _storyboard.Reset();
    _walked = {};
    _step = {};
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    _timer.Reset();
    _tick = {};
}

void MouseController::MoveMouse(float duration) {
    StopMoving();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    const Vector3 p = GetTransform().GetLocalPosition();
    animation.From = {p.x, p.y};
    animation.To = {_targetPosition.x, _targetPosition.y};
    // The time is fixed whatever the distance: -500 to 1500 in 10 s is 200 units a second, while
    // -1500 to -500 is 100.
    animation.Duration = engine::Seconds(duration);
    engine::Ref<engine::Transform> transform(GetTransform());
    _step = animation.Tick.Subscribe([transform](const orvanta::SimpleAnimationBase::Value& v) {
        const Vector2 at = std::get<Vector2>(v);
        if (transform) transform->SetLocalPosition({at.x, at.y, 0});
    });
    _walked = storyboard.Completed.Subscribe([this](orvanta::Storyboard*, const engine::EventArgs&) {
        // Forgotten here so that the next StopMoving does not stop a finished storyboard.
        _storyboard.Reset();
        if (auto player = _mediaPlayer.lock()) {
            player->StopSound(WalkSound);
            player->StopSound(RunSound);
        }
        auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
        timer.Interval = engine::Seconds(PauseSeconds);
        _tick = timer.Tick.Subscribe(
            [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { OnPauseOver(); });
        _timer = timer;
        timer.Begin();
    });
    _storyboard = storyboard;
    if (!_mouseTapped)
        if (auto player = _mediaPlayer.lock()) player->PlaySound(WalkSound, false, true);
    storyboard.Begin();
}

void MouseController::OnPauseOver() {
    const float x = GetTransform().GetLocalPosition().x;
    // At 1500 the way out is done, so the mouse jumps to -1500 and heads in; otherwise it has come
    // in and heads out from -500.
    if (x >= ExitX) {
        GetTransform().SetLocalPosition({EnterX, 0, 0});
        _targetPosition = _defoultPosition;
    } else {
        GetTransform().SetLocalPosition(_defoultPosition);
        _targetPosition = {ExitX, 0, 0};
    }
    if (Mouse) Mouse->TimeScale = 1;
    _mouseTapped = false;
    MoveMouse(WalkSeconds);
}

void MouseController::OnMouseClick() {
    if (_mouseTapped) return;
    if (auto player = _mediaPlayer.lock()) {
        player->StopSound(WalkSound);
        player->PlaySound(RunSound, false, true);
    }
    // Must be set before MoveMouse, which would otherwise start the walk sound over the run sound.
    _mouseTapped = true;
    if (Mouse) Mouse->TimeScale = RunTimeScale;
    // Left of -500 the mouse is on its way in. A whole leg of 1000 in 1.5 s or 2000 in 3 s is
    // about 667 units a second; a dash begun midway is slower.
    MoveMouse(GetTransform().GetLocalPosition().x < _defoultPosition.x ? 1.5f : 3.0f);
}

void MouseController::OnDisable() {
    StopMoving();
    GetTransform().SetLocalPosition(_defoultPosition);
    _targetPosition = {ExitX, 0, 0};
}

} // namespace game::tower
