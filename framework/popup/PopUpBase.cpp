/*
 * Runs the slides that open and close a popup, and the action that follows a close. Awake starts a
 * routine that waits for the end of the frame and calls Slide; Close calls Slide the other way and
 * leaves its action to RunPendingClose. Slide moves the part and raises
 * EnableDisableAnimationTick, which popup kinds use to fade their veil.
 */
#include "framework/popup/PopUpBase.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/animations/BackEase.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"

#include <memory>
#include <utility>
#include <variant>

namespace orvanta {

namespace {
// The screen height seen in the popup's own units (its local y scale).
float ScreenHeightInPopUp(PopUpBase& popup) {
    // A screen 1200 high at a y scale of 0.5 measures 2400 units here; a zero scale keeps the
    // plain height to avoid a division by zero.
    const float scale = popup.GetTransform().GetLocalScale().y;
    const float height = static_cast<float>(popup.GetScene().GetScreen().Height());
    return scale != 0 ? height / scale : height;
}
} // namespace

void PopUpBase::Awake() {
    if (AnimateOpenClose() && GetObjectForOpenCloseAnimation()) StartRoutine(AnimateOpenRoutine());
}

engine::Routine PopUpBase::AnimateOpenRoutine() {
    engine::Transform* part = GetObjectForOpenCloseAnimation();
    if (!part) co_return;
    // Hidden for the first frame so it is never seen where the template left it; a popup
    // that slides itself is not hidden (that would disable it).
    engine::Ref<engine::SceneObject> sliding(part->GetSceneObject());
    const bool hide = &part->GetSceneObject() != &GetSceneObject();
    if (hide) sliding->SetActive(false);
    co_await engine::EndOfFrame();
    // Close may have been called during the wait. Going on would stop its slide and start an
    // opening one in its place.
    if (!sliding || _closing) co_return;
    if (hide) sliding->SetActive(true);
    const float top = ScreenHeightInPopUp(*this);
    const engine::Vector3 p = part->GetLocalPosition();
    part->SetLocalPosition({p.x, top, 0});
    Slide(top, 0, true);
}

Storyboard& PopUpBase::Slide(float fromY, float toY, bool opening) {
    // Stopping the earlier board keeps two slides from moving the same part when a close
    // interrupts the opening.
    if (Storyboard* previous = _slide.Get()) previous->Stop();
    auto& board = GetSceneObject().AddComponent<Storyboard>();
    _slide = engine::Ref<Storyboard>(board);
    auto ease = [opening] {
        auto e = std::make_unique<BackEase>();
        e->SetEasingMode(opening ? EasingMode::EaseOut : EasingMode::EaseIn);
        if (!opening) e->Amplitude = 1;
        return e;
    };
    auto& move = board.Add<DoubleAnimation>();
    move.Duration = engine::Seconds(SlideSeconds);
    move.From = fromY;
    move.To = toY;
    move.SetEasingFunction(ease());
    engine::Ref<PopUpBase> self(*this);
    move.Tick.Add([self](const SimpleAnimationBase::Value& v) {
        if (!self) return;
        if (engine::Transform* part = self->GetObjectForOpenCloseAnimation()) {
            const engine::Vector3 p = part->GetLocalPosition();
            part->SetLocalPosition({p.x, std::get<float>(v), p.z});
        }
    });
    auto& progress = board.Add<DoubleAnimation>();
    progress.Duration = engine::Seconds(SlideSeconds);
    progress.From = 0;
    progress.To = 1;
    progress.SetEasingFunction(ease());
    // The animation runs from 0 to 1 in both directions, and closing reports the rest: 0.25 is
    // raised as 0.75.
    progress.Tick.Add([self, opening](const SimpleAnimationBase::Value& v) {
        const float value = std::get<float>(v);
        if (self) self->EnableDisableAnimationTick.Invoke(opening ? value : 1 - value);
    });
    board.Begin();
    return board;
}

void PopUpBase::Close(std::function<void()> onComplete) {
    _onPopupDestroy = std::move(onComplete);
    _closing = true;
    engine::Transform* part = GetObjectForOpenCloseAnimation();
    if (!AnimateOpenClose() || !part || !IsActiveAndEnabled()) {
        RunPendingClose();
        return;
    }
    DisableTouches();
    // The opening routine may still have the part hidden, so it is shown again before it slides
    // out.
    part->GetSceneObject().SetActive(true);
    const engine::Vector3 p = part->GetLocalPosition();
    // Closing starts from the resting height of 0, even when the opening slide had not yet reached
    // it.
    part->SetLocalPosition({p.x, 0, p.z});
    Storyboard& board = Slide(0, -ScreenHeightInPopUp(*this), false);
    engine::Ref<PopUpBase> self(*this);
    board.Completed.Add([self](Storyboard*, const engine::EventArgs&) {
        if (self) self->RunPendingClose();
    });
}

void PopUpBase::RunPendingClose() {
    // Moved out first: the action may destroy the popup, and it must run once in all.
    if (auto action = std::exchange(_onPopupDestroy, nullptr)) action();
}

void PopUpBase::OnDisable() {
    // A popup disabled in mid-slide runs its action here; if the slide still completes,
    // RunPendingClose finds nothing left to run.
    RunPendingClose();
}

void PopUpBase::OnDestroy() {
    OnClosedEvent();
}

} // namespace orvanta
