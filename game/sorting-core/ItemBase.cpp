/*
 * Runs a draggable item: it tests touch points against the item's box and drop targets, and starts
 * short animations on its scene object. Each motion creates a storyboard, subscribes a handler
 * that writes every tick's value to the transform, and calls the caller's callback on completion.
 * The _moveStoryboard slot holds travel to a target or point, while _storyboard holds scaling and
 * the flight home, so one motion from each slot can run together. Init comes first: it hides the
 * item, fetches the media player that MoveBack uses and starts the idle timer.
 */
#include "game/sorting-core/ItemBase.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/animations/BackEase.h"
#include "framework/animations/CubicEase.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/SineEase.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"
#include "framework/animations/Vector3Animation.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using engine::Vector2;
using engine::Vector3;

bool ItemBase::GetShow() const {
    return GetSceneObject().IsActiveSelf();
}

void ItemBase::SetShow(bool show) {
    GetSceneObject().SetActive(show);
}

// Also moves the item there at once; MoveBack later returns to this point.
void ItemBase::SetStartPosition(Vector2 position) {
    _startPosition = position;
    SetLocalXY(position);
}

// Without a view the size is zero, and IsNearly can then never succeed, because its lower and
// upper bounds coincide.
Vector2 ItemBase::GetSize() const {
    if (!View) return {};
    return {static_cast<float>(View->GetWidth()), static_cast<float>(View->GetHeight())};
}

void ItemBase::StopIdleAnimation() {
    if (!HasIdleAnimation) return;
    if (IdleAnimation) IdleAnimation->Stop();
    // The clip can stop in mid-wobble, so the picture's offset and turn are cleared; its scale is
    // left alone.
    if (View) {
        View->GetTransform().SetLocalPosition({});
        View->GetTransform().SetLocalEulerAngles({});
    }
}

// HasIdleAnimation must be set before this call, or no timer is made. A repeated call replaces the
// earlier timer instead of adding a second one.
void ItemBase::Init() {
    // Held weakly, so the item does not keep the player alive; MoveBack locks it and stays silent
    // if it is gone.
    if (Application* app = Application::Get()) _mediaPlayer = app->AppMediaPlayer;
    SetShow(false);
    if (!HasIdleAnimation) return;
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    // A random first delay, so the items of one page wobble out of step.
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(GetScene().GetRandom().Range(0.0f, 1.0f));
    Keep(timer.Tick.Subscribe(
        [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { PlayIdleAnimation(); }));
    timer.Begin();
    _timer = timer;
}

void ItemBase::PlayIdleAnimation() {
    if (HasIdleAnimation && IdleAnimation) IdleAnimation->Play();
}

void ItemBase::UpDepth() {
    if (View) View->SetDepth(ActiveDepth);
    // Runs even without a view, so a listener can restack things of its own that follow the item.
    if (OnDepthChange) OnDepthChange();
}

void ItemBase::SetDefaultDepth() {
    if (View) {
        View->SetDepth(DefaultDepth);
        // The panel is marked dirty only after the view has its new depth.
        if (engine::UIPanel* panel = View->GetPanel()) panel->SetDirty();
    }
    if (OnDepthChange) OnDepthChange();
}

// The box is centred on the item's local position. An item 100 wide at x = 0 accepts x from just
// above -50 up to and including 50.
bool ItemBase::IsNearly(Vector2 position) const {
    const Vector2 size = GetSize();
    const Vector3 p = GetTransform().GetLocalPosition();
    return p.x - size.x / 2 < position.x && position.x <= p.x + size.x / 2 &&
           p.y - size.y / 2 < position.y && position.y <= p.y + size.y / 2;
}

bool ItemBase::IsNearlyToTargetPosition(Vector2 position,
                                        const std::vector<Vector2>& correctPositions) {
    // A placed item no longer looks for a target, so TargetPosition keeps the place it was snapped
    // to.
    if (IsSnap) return false;
    for (const Vector2& c : correctPositions) {
        // Both distances must be under their limits: an offset of (299, 199) hits, (300, 0) does
        // not. List order decides, not closeness: with targets at x = 0 and x = 250 on one height,
        // a drop at x = 240 takes the first.
        if (std::abs(position.x - c.x) < TargetReachX &&
            std::abs(position.y - c.y) < TargetReachY) {
            TargetPosition = c;
            return true;
        }
    }
    return false;
}

void ItemBase::MoveTo(Vector2 newPosition, Vector2 scaledScreenSize) {
    const Vector2 size = GetSize();
    // The farthest the centre may go from the middle of the screen: a 200 wide item on a 1000 wide
    // screen gets 400, so x = 450 becomes 400. A 1200 wide item gets -100 and ends at x = -100
    // wherever the finger is.
    const float limitX = (scaledScreenSize.x - size.x) / 2;
    const float limitY = (scaledScreenSize.y - size.y) / 2;
    // Lower limit first, then the upper one (an item wider than the screen ends on the upper).
    const float x = std::min(std::max(newPosition.x, -limitX), limitX);
    const float y = std::min(std::max(newPosition.y, -limitY), limitY);
    SetLocalXY({x, y});
}

// Stops whatever ran in the slot, then puts a fresh storyboard there. It is returned unstarted:
// the caller adds animations and handlers first and calls Begin last.
orvanta::Storyboard& ItemBase::NewStoryboard(engine::Ref<orvanta::Storyboard>& slot) {
    if (slot) slot->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    slot = storyboard;
    return storyboard;
}

void ItemBase::Zoom(float from, float to, bool zoomIn, float amplitude,
                    orvanta::EasingMode easingMode) {
    auto ease = std::make_unique<orvanta::BackEase>();
    ease->SetEasingMode(easingMode);
    // Growing from below full size uses a fixed amplitude of 2 in place of the caller's; Zoom(1.2,
    // 1.0, false, 5, ...) keeps its 5.
    ease->Amplitude = zoomIn && from < 1 ? 2.0f : amplitude;
    // A snapped item keeps its running scale animation alongside the new one.
    if (!IsSnap && _storyboard) _storyboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& animation = storyboard.Add<orvanta::DoubleAnimation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(0.5);
    animation.SetEasingFunction(std::move(ease));
    // The handler holds a Ref and tests it on each tick, so it writes nothing once the transform
    // is gone.
    engine::Ref<engine::Transform> transform(GetTransform());
    Keep(animation.Tick.Subscribe([transform](const orvanta::SimpleAnimationBase::Value& v) {
        const float s = std::get<float>(v);
        if (transform) transform->SetLocalScale({s, s, 0});
    }));
    _storyboard = storyboard;
    storyboard.Begin();
}

void ItemBase::SnapOnTargetPosition(Vector2 targetPosition, float duration, int depth,
                                    bool needToScale, bool needToMove,
                                    std::function<void()> completeAction) {
    // The depth below is set as soon as the flight has started, not on landing. With needToMove
    // false, completeAction has already run by then.
    SnapOnTargetPosition(targetPosition, duration, needToScale, needToMove,
                         std::move(completeAction));
    if (!View) return;
    View->SetDepth(depth);
    if (engine::UIPanel* panel = View->GetPanel()) panel->SetDirty();
    if (OnDepthChange) OnDepthChange();
}

void ItemBase::SnapOnTargetPosition(Vector2 targetPosition, float duration, bool needToScale,
                                    bool needToMove, std::function<void()> completeAction) {
    // Set before the move, because the Zoom started by MoveToTargetPosition reads it to decide
    // whether a running scale animation is stopped.
    IsSnap = true;
    TargetPosition = targetPosition;
    // Without a move there is no scaling or particle either, and completeAction runs before this
    // call returns.
    if (needToMove)
        MoveToTargetPosition(targetPosition, duration, needToScale, std::move(completeAction));
    else if (completeAction)
        completeAction();
}

void ItemBase::MoveToTargetPosition(Vector2 targetPosition, float duration, bool needToScale,
                                    std::function<void()> completeAction) {
    // Shrinks from the carried size to normal in its own slot, so it runs beside the flight. It
    // takes half a second whatever `duration` is.
    if (needToScale) Zoom(1.2f, 1.0f, false, 5.0f, orvanta::EasingMode::EaseOut);
    auto& storyboard = NewStoryboard(_moveStoryboard);
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    const Vector3 p = GetTransform().GetLocalPosition();
    animation.From = {p.x, p.y};
    animation.To = targetPosition;
    animation.Duration = engine::Seconds(duration);
    Keep(animation.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        SetLocalXY(std::get<Vector2>(v));
    }));
    Keep(storyboard.Completed.Subscribe(
        [this, done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            // The particle starts at the landed item before the caller's action, which may go on
            // to change the item.
            if (ShowParticle) ShowParticle(GetTransform());
            if (done) done();
        }));
    storyboard.Begin();
}

// MovingBack stays true from here until the flight completes. The flight shares its slot with both
// Zoom overloads, so it stops a scale animation held there, and a later Zoom on an unsnapped item
// stops the flight.
void ItemBase::MoveBack(std::function<void()> completeAction) {
    MovingBack = true;
    const Vector3 p = GetTransform().GetLocalPosition();
    const Vector2 from{p.x, p.y};
    const float d = Vector2::Distance(from, _startPosition);
    // Only a real trip home is heard: a distance of 50 is silent, 51 plays the sound.
    if (d > MoveBackSoundDistance) {
        if (auto player = _mediaPlayer.lock()) player->PlaySound("item_back", false, false);
    }
    auto& storyboard = NewStoryboard(_storyboard);
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    animation.From = from;
    animation.To = _startPosition;
    // Less than one unit from home takes no time, yet still goes through the storyboard, so the
    // same completion steps serve both cases.
    animation.Duration = engine::Seconds(d < 1 ? 0.0 : 0.4);
    Keep(animation.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        SetLocalXY(std::get<Vector2>(v));
    }));
    Keep(storyboard.Completed.Subscribe(
        [this, done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            // Cleared first, so completeAction already sees the item at rest. Zoom starts from the
            // current scale, so an item still enlarged from being carried eases down to 1 without
            // a jump.
            MovingBack = false;
            PlayIdleAnimation();
            Zoom(GetTransform().GetLocalScale().x, 1.0f, false, 5.0f, orvanta::EasingMode::EaseOut);
            if (done) done();
        }));
    storyboard.Begin();
}

// Scales each axis on its own and linearly unless the animation has a default easing; it takes
// over the slot used by MoveBack.
void ItemBase::Zoom(Vector3 from, Vector3 to, float duration,
                    std::function<void()> completeAction) {
    auto& storyboard = NewStoryboard(_storyboard);
    auto& animation = storyboard.Add<orvanta::Vector3Animation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(duration);
    Keep(animation.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        GetTransform().SetLocalScale(std::get<Vector3>(v));
    }));
    Keep(storyboard.Completed.Subscribe(
        [done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            if (done) done();
        }));
    storyboard.Begin();
}

// Works in world positions, unlike the other motions, which use local ones. The item starts at
// `from`, wherever it stood before.
void ItemBase::Move(Vector3 from, Vector3 to, float duration,
                    std::function<void()> completeAction) {
    auto& storyboard = NewStoryboard(_moveStoryboard);
    auto& animation = storyboard.Add<orvanta::Vector3Animation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(duration);
    auto ease = std::make_unique<orvanta::CubicEase>();
    ease->SetEasingMode(orvanta::EasingMode::EaseOut);
    animation.SetEasingFunction(std::move(ease));
    Keep(animation.Tick.Subscribe([this](const orvanta::SimpleAnimationBase::Value& v) {
        GetTransform().SetPosition(std::get<Vector3>(v));
    }));
    Keep(storyboard.Completed.Subscribe(
        [done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            if (done) done();
        }));
    storyboard.Begin();
}

void ItemBase::GlideTo(Vector2 point, Vector2 scaledScreenSize, float duration,
                       std::function<void()> completeAction) {
    auto& storyboard = NewStoryboard(_moveStoryboard);
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    const Vector3 p = GetTransform().GetLocalPosition();
    animation.From = {p.x, p.y};
    animation.To = point;
    animation.Duration = engine::Seconds(duration);
    auto ease = std::make_unique<orvanta::CubicEase>();
    ease->SetEasingMode(orvanta::EasingMode::EaseOut);
    animation.SetEasingFunction(std::move(ease));
    Keep(animation.Tick.Subscribe(
        [this, scaledScreenSize](const orvanta::SimpleAnimationBase::Value& v) {
            // Clamped on every tick: when the point lies beyond the limit, the item waits at the
            // edge until the animation ends, and completeAction still runs on time.
            MoveTo(std::get<Vector2>(v), scaledScreenSize);
        }));
    Keep(storyboard.Completed.Subscribe(
        [done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            if (done) done();
        }));
    storyboard.Begin();
}

// Without a view the item itself is turned.
engine::Transform& ItemBase::PictureTransform() {
    return View ? View->GetTransform() : GetTransform();
}

void ItemBase::StartWiggle() {
    // Puts a picture that is already swinging back to rest before its angle is read. Otherwise a
    // restart in mid-swing would take the tilted angle as the new rest, and the picture would
    // drift.
    StopWiggle();
    engine::Transform& picture = PictureTransform();
    _wiggled = picture;
    _wiggleRest = picture.GetLocalEulerAngles();
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& swing = storyboard.Add<orvanta::DoubleAnimation>();
    swing.From = -WiggleDegrees;
    swing.To = WiggleDegrees;
    swing.Duration = engine::Seconds(WiggleSwingSeconds);
    // One swing lasts 0.35 s, so there and back takes 0.7 s, repeated until StopWiggle. With a
    // rest angle of 10 the picture moves between 4 and 16.
    swing.AutoReverse = true;
    swing.RepeatForever = true;
    auto ease = std::make_unique<orvanta::SineEase>();
    ease->SetEasingMode(orvanta::EasingMode::EaseInOut);
    swing.SetEasingFunction(std::move(ease));
    engine::Ref<engine::Transform> target(picture);
    // Target and rest angle are copied into the handler, so it does not depend on the members that
    // StopWiggle resets.
    const Vector3 rest = _wiggleRest;
    Keep(swing.Tick.Subscribe([target, rest](const orvanta::SimpleAnimationBase::Value& v) {
        if (target) target->SetLocalEulerAngles({rest.x, rest.y, rest.z + std::get<float>(v)});
    }));
    _wiggle = storyboard;
    storyboard.Begin();
}

// Stops the swing before restoring the angle, so that no later tick overwrites it. Does nothing
// when the item is not swinging.
void ItemBase::StopWiggle() {
    if (_wiggle) _wiggle->Stop();
    _wiggle.Reset();
    if (_wiggled) _wiggled->SetLocalEulerAngles(_wiggleRest);
    _wiggled.Reset();
}

// Stores the subscription with the item, dropping inactive ones first so that they do not pile up
// over many drags.
void ItemBase::Keep(engine::Subscription subscription) {
    // Handlers of finished animations go with them.
    std::erase_if(_subscriptions, [](const engine::Subscription& s) { return !s.IsActive(); });
    _subscriptions.push_back(std::move(subscription));
}

// Local z is always written as 0, so any other z is lost on the first move.
void ItemBase::SetLocalXY(Vector2 p) {
    GetTransform().SetLocalPosition({p.x, p.y, 0});
}

// Lets go of the page's callbacks and whatever they captured.
void ItemBase::OnDestroy() {
    ShowParticle = nullptr;
    OnDepthChange = nullptr;
}

} // namespace game
