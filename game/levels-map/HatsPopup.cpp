/*
 * Shows either a gift box with a waiting hat or the current hat with its progress, as a flag read
 * from the options in Init decides. The box path runs from a tap or a timer through UnlockNewHat,
 * ShowNewHat and OnNewHatShown to a delayed progress bar; the other path sets the bar and the idle
 * animation at once. The unlock writes to the options first and the display then reads the result
 * back from them. Init has to succeed before the other steps, which use the options without a
 * check.
 */
#include "game/levels-map/HatsPopup.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Saturating.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/options/OptionsProvider.h"

#include <utility>

namespace game {

namespace {
// Also marks the last hat: a hat index below this count has a next need, one equal to it has none.
// With 5 steps, hats 0 to 4 show progress and hat 5 shows no bar.
constexpr int HatsCount = static_cast<int>(Application::PlimoHatsSteps.size());

// Changes the first match only, and leaves the text as it is when there is none.
void Replace(std::string& text, std::string_view what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}
} // namespace

// FormatProgress(3, 10) gives "3 / 10". The inserted numbers contain no braces, so the second
// replacement cannot hit what the first one put in.
std::string HatsPopup::FormatProgress(int current, int target) {
    std::string text = ProgressFormat;
    Replace(text, "{0}", std::to_string(current));
    Replace(text, "{1}", std::to_string(target));
    return text;
}

std::string HatsPopup::SkinName(int hatIndex) {
    return hatIndex == 0 ? "default" : std::to_string(hatIndex);
}

void HatsPopup::Init(std::shared_ptr<OptionsProvider> optionsProvider,
                     std::function<void()> onNewHatUnlock) {
    // Returns before any timer or click handler is set up, so nothing is scheduled that would use
    // the missing options.
    if (!optionsProvider) {
        GetScene().GetLog().Error("HatsPopup: no options; the hats are not shown", GetName());
        return;
    }
    _optionsProvider = std::move(optionsProvider);
    _onNewHatUnlock = std::move(onNewHatUnlock);
    const OptionsProvider& options = *_optionsProvider;
    _hatIndex = options.GetCurrentPlimoHat();
    _showNewHat = options.GetOpenNewHat();
    if (Skeleton) {
        Skeleton->ClearTracks();
        Skeleton->SetSkin(SkinName(_hatIndex));
    }
    // The box takes taps only while a hat waits.
    if (SkeletonCollider) SkeletonCollider->SetEnabled(_showNewHat);

    if (_showNewHat) {
        if (Skeleton) Skeleton->SetAnimation(0, BoxIdleAnimation, true);
        // The tap and this wait both lead to UnlockNewHat; the flag lets only the first through,
        // or the hat would advance twice.
        StartTimer(_timer, BoxOpenSeconds, [this] {
            if (!_newHatUnlocked) UnlockNewHat();
        });
    } else {
        if (_hatIndex < HatsCount) SetProgress(options.GetPlimoHatProgress(), options.GetNeedToNextHat(), false);
        PlayIdle();
    }
    if (SkeletonButton)
        _skeletonClick = SkeletonButton->Click.Subscribe([this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
            if (_showNewHat && !_newHatUnlocked) UnlockNewHat();
        });
}

void HatsPopup::UnlockNewHat() {
    _newHatUnlocked = true;
    OptionsProvider& options = *_optionsProvider;
    // One commit for the hat, its next need and the reset progress, and for what the map
    // stores on the unlock (every hat open), so a kill keeps the unlock whole or not at all.
    const auto batch = options.BeginBatch();
    // Stops at the largest int instead of overflowing, which would be undefined for a signed
    // value.
    const int hat = engine::SaturatingAdd(options.GetCurrentPlimoHat(), 1);
    options.SetCurrentPlimoHat(hat);
    if (hat < HatsCount) {
        // The step comes from the options, so its range is checked before the cast: -1 as an
        // unsigned index would become a huge one.
        const int step = options.GetNewHatStep();
        if (step >= 0 && step < HatsCount)
            options.SetNeedToNextHat(Application::PlimoHatsSteps[static_cast<std::size_t>(step)]);
        else
            GetScene().GetLog().Error("HatsPopup: hat step " + std::to_string(step) +
                                          " is outside the steps list; the need stays " +
                                          std::to_string(options.GetNeedToNextHat()),
                                      GetName());
    }
    options.SetPlimoHatProgress(0);
    // Makes the next Init take the progress path instead of showing the box again.
    options.SetOpenNewHat(false);
    // Runs before ShowNewHat, which reads the hat and its need from the options again, so whatever
    // the callback stores there is what gets shown.
    if (_onNewHatUnlock) _onNewHatUnlock();
    ShowNewHat();
}

void HatsPopup::ShowNewHat() {
    const OptionsProvider& options = *_optionsProvider;
    _hatIndex = options.GetCurrentPlimoHat();
    _needToNextHat = options.GetNeedToNextHat();
    if (SkeletonCollider) SkeletonCollider->SetEnabled(false);
    std::shared_ptr<engine::TrackEntry> entry;
    if (Skeleton) {
        Skeleton->ClearTracks();
        Skeleton->SetSkin(SkinName(_hatIndex));
        entry = Skeleton->SetAnimation(0, NewHatAnimation, false);
    }
    // Without a skeleton there is no entry, and the idle state and the bar follow at once. The
    // close below is timed from the unlock in both cases, not from the end of the jump.
    if (entry)
        _newHatCompleted = entry->Completed.Subscribe([this](engine::TrackEntry&) { OnNewHatShown(); });
    else
        OnNewHatShown(); // nothing to wait for
    // Replaces the box's wait, which may still be running after a tap.
    StartTimer(_timer, AutoCloseSeconds, [this] { AutoClose(); });
}

void HatsPopup::OnNewHatShown() {
    _newHatCompleted.Release();
    PlayIdle();
    // Zero matches the progress that UnlockNewHat has just stored.
    if (_hatIndex < HatsCount) SetProgress(0, _needToNextHat, true);
}

void HatsPopup::PlayIdle() {
    if (Skeleton) Skeleton->SetAnimation(0, IdleAnimation, true);
}

void HatsPopup::SetProgress(int current, int target, bool animate) {
    const std::string text = FormatProgress(current, target);
    if (ProgressLabel) ProgressLabel->SetText(text);
    if (ProgressLabelMask) ProgressLabelMask->SetText(text);
    // Both numbers become floats first, since 3 / 10 in integers would be 0 and not 0.3. A target
    // of 0 or less gives an empty bar instead of a division by zero.
    if (ProgressBar)
        ProgressBar->SetValue(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0);
    if (!animate) {
        // The entrance clip is not played on this path, so the bar's position is set directly.
        if (ProgressBar) ProgressBar->GetTransform().SetLocalPosition({0, 0, 0});
        ShowProgressBar();
        return;
    }
    // Text and value are already set by now; only the bar's appearance waits. The object is
    // switched on before its clip plays.
    StartTimer(_barTimer, BarDelaySeconds, [this] {
        ShowProgressBar();
        if (ProgressBarAnimation) ProgressBarAnimation->Play();
    });
}

void HatsPopup::ShowProgressBar() {
    if (ProgressBar) ProgressBar->GetSceneObject().SetActive(true);
    if (SmallBox) SmallBox->SetActive(true);
}

void HatsPopup::AutoClose() {
    // Not while the popup is already closing (its buttons are off then).
    orvanta::UIButtonSimpleBase* cancel = CancelButton ? CancelButton.Get() : CancelCrossButton.Get();
    if (!cancel) return;
    auto* collider = cancel->GetSceneObject().GetComponent<engine::BoxCollider>();
    if (!collider || !collider->IsEnabled()) return;
    if (auto& navigation = orvanta::EntryPointBase::NavigationController) navigation->GoBack();
}

// The earlier timer is destroyed, not just stopped, so timers do not pile up on the popup's
// object. The delay keeps the new timer and its subscription together, so the next call can
// replace both.
void HatsPopup::StartTimer(Delay& delay, double seconds, std::function<void()> action) {
    if (orvanta::DispatcherTimer* previous = delay.timer.Get()) {
        previous->Stop();
        GetScene().Destroy(*previous);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(seconds);
    delay.timer = timer;
    delay.tick = timer.Tick.Subscribe(
        [action = std::move(action)](orvanta::DispatcherTimer*, const engine::EventArgs&) { action(); });
    timer.Begin();
}

} // namespace game
