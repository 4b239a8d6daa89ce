/*
 * Hides the card, waits on a timer, scales the card in, and on closing scales it out before
 * running the caller's action. Awake starts the timer and its tick runs PopIn; Close and OnDisable
 * both end in RunPendingClose, so the action runs whichever comes first. The slide switch is
 * shared with other popups: Awake turns it off, and the first of PopIn, Close or OnDisable turns
 * it back on, with _holdsAnimateOpenClose recording that this is still owed.
 */
#include "game/levels-map/CustomImagePopup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"
#include "framework/animations/ElasticEase.h"
#include "framework/animations/Linear.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector3Animation.h"
#include "framework/application/EntryPointBase.h"
#include "framework/layout/Scaler.h"
#include "framework/media/MediaPlayerBase.h"
#include "framework/pages/DispatcherTimer.h"

#include <memory>
#include <utility>
#include <variant>

namespace game {

void CustomImagePopup::Awake() {
    // Read once: PopIn grows to this value and Close shrinks from it, so a later change in the
    // scaler does not reach this popup.
    _scale = Scaler ? Scaler->ScaledSize().x : 1.0f;
    // Off before the base's creation step, so the card does not slide as well.
    SetAnimateOpenClose(false);
    _holdsAnimateOpenClose = true;
    // Close also reads this inactive state, as the sign that the card has not popped in yet.
    if (PopUpWidget) PopUpWidget->GetSceneObject().SetActive(false);
    orvanta::SimpleImagePopUp::Awake();

    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(ShowDelaySeconds);
    _showTimer = timer;
    _showTick = timer.Tick.Subscribe(
        [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { PopIn(); });
    timer.Begin();
}

void CustomImagePopup::PopIn() {
    if (auto& player = orvanta::EntryPointBase::MediaPlayer) player->PlaySound(PopInSound, false, false);
    if (PopUpWidget) {
        // Zeroed before the object is switched on, so the card cannot show at its old scale before
        // the first animation tick.
        PopUpWidget->GetTransform().SetLocalScale({0, 0, 0});
        PopUpWidget->GetSceneObject().SetActive(true);
    }
    ScaleCard(0, _scale, PopInSeconds, true);
    RestoreAnimateOpenClose();
}

// Stops the storyboard before it, so two animations do not write the card's scale at once. The
// board returned has already begun; Close uses it to hook the end of the shrink.
orvanta::Storyboard& CustomImagePopup::ScaleCard(float from, float to, double seconds, bool elastic) {
    if (orvanta::Storyboard* previous = _scaleStoryboard.Get()) previous->Stop();
    auto& board = GetSceneObject().AddComponent<orvanta::Storyboard>();
    _scaleStoryboard = board;
    auto& scale = board.Add<orvanta::Vector3Animation>();
    scale.From = {from, from, from};
    scale.To = {to, to, to};
    scale.Duration = engine::Seconds(seconds);
    std::unique_ptr<orvanta::EasingFunctionBase> ease;
    if (elastic)
        ease = std::make_unique<orvanta::ElasticEase>();
    else
        ease = std::make_unique<orvanta::Linear>();
    ease->SetEasingMode(orvanta::EasingMode::EaseOut);
    scale.SetEasingFunction(std::move(ease));
    // The handler holds its own reference to the card and tests it on each tick, so a tick after
    // the card is gone does nothing.
    engine::Ref<engine::UIWidget> card = PopUpWidget;
    scale.Tick.Add([card](const orvanta::SimpleAnimationBase::Value& value) {
        if (card) card->GetTransform().SetLocalScale(std::get<engine::Vector3>(value));
    });
    board.Begin();
    return board;
}

void CustomImagePopup::Close(std::function<void()> onComplete) {
    _onClosed = std::move(onComplete);
    DisableTouches();
    // Closed before it popped in: it never shows.
    if (orvanta::DispatcherTimer* timer = _showTimer.Get()) timer->Stop();
    _showTick.Release();
    RestoreAnimateOpenClose();
    // With the popup disabled, or the card missing or still hidden, there is nothing to shrink, so
    // the action runs before Close returns.
    if (!IsActiveAndEnabled() || !PopUpWidget || !PopUpWidget->GetSceneObject().IsActiveSelf()) {
        RunPendingClose();
        return;
    }
    orvanta::Storyboard& board = ScaleCard(_scale, 0, ShrinkSeconds, false);
    engine::Ref<CustomImagePopup> self(*this);
    board.Completed.Add([self](orvanta::Storyboard*, const engine::EventArgs&) {
        if (self) self->RunPendingClose();
    });
}

void CustomImagePopup::RunPendingClose() {
    // Moved out first: the action may destroy the popup, and it runs once in all.
    if (auto action = std::exchange(_onClosed, nullptr)) action();
}

void CustomImagePopup::RestoreAnimateOpenClose() {
    if (std::exchange(_holdsAnimateOpenClose, false)) SetAnimateOpenClose(true);
}

void CustomImagePopup::OnDisable() {
    // A popup taken away before it popped in must not leave every other popup without its slide.
    RestoreAnimateOpenClose();
    // A popup disabled in the middle of its shrink may not see the storyboard complete, so the
    // action is run here. After a finished close _onClosed is empty and this does nothing.
    RunPendingClose();
    orvanta::SimpleImagePopUp::OnDisable();
}

} // namespace game
