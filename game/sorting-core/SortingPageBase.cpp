/*
 * Runs one visit to a sorting page, from arrival to the ride after the last drop. OnNavigatedTo
 * binds the services and reads the level; OnNavigatedToCompleted then fixes the layout scale,
 * calls the page's StartGame and counts what is already in place. From there pointer reports drive
 * the _carry state, and Judge hands each drop to the page's CheckCorrectPosition while ActiveItem
 * is still set. GoBack stores the progress and starts a timer, whose tick leads through
 * ShowCelebration to the tasks manager's OnGameFinish. OnNavigatedFrom ends whatever is still
 * running.
 */
#include "game/sorting-core/SortingPageBase.h"

#include "engine/core/Prefab.h"
#include "engine/render/Atlas.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Saturating.h"
#include "framework/extensions/ListExtendedMethods.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/Stretch.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/progress-tools/ProgressBarBase.h"
#include "game/application/Application.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/ActivityFinish.h"
#include "game/sorting-core/ItemBase.h"
#include "game/sorting-core/SortingGameTasksManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::Vector2;

void SortingPageBase::SetTasksManager(std::shared_ptr<game::SortingGameTasksManager> tasksManager) {
    SortingGameTasksManager = std::move(tasksManager);
}

void SortingPageBase::OnNavigatedTo(const std::any& arg) {
    orvanta::PageBase::OnNavigatedTo(arg);
    if (!SortingGameTasksManager) {
        GetScene().GetLog().Warning("Sorting page has no tasks manager; using the stand-alone one",
                                    GetName());
        // The member has the same name as its type and hides it inside the class, so the type
        // needs the game:: prefix here.
        SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
    }
    SortingGameTasksManager->SetPageBase(*this);
    if (!_application) {
        _application = Application::Get();
        if (_application) {
            MediaPlayer = _application->AppMediaPlayer;
            _optionsProvider = _application->AppOptions;
        }
    }
    // The rides are shuffled once per page object. Later visits keep the order, so ChooseRide's
    // cursor goes on through it instead of starting a new random draw each time.
    if (_firstNavigation) {
        _firstNavigation = false;
        orvanta::ListExtendedMethods::Shuffle(_allPlimoAnimations, GetScene().GetRandom());
    }
    if (MediaPlayer) MediaPlayer->TuneBackroundVolumeTo(QuietMusicVolume);
    // The subscription is kept in _manipulated because OnNavigatedFrom must release it before the
    // items go.
    if (ManipulationReporter)
        _manipulated = ManipulationReporter->Manipulated.Subscribe(
            [this](orvanta::PointerManipulationReporterBase*,
                   const std::vector<orvanta::Pointer>& pointers) { OnManipulated(pointers); });
    // The bar of the last visit goes; this visit's game builds its own.
    if (ProgressBar) {
        ProgressBar->DestroyProgress();
        ProgressBar->ItemsCount = 0;
    }
    _tapToPlace = _optionsProvider && _optionsProvider->GetTapToPlace();
    _carry = Carry::None;
    _taps.Clear();
    _tapDrops = 0;
    _dragDrops = 0;
    if (HintController) {
        HintController->ResetHintInterval();
        HintController->SetTapToPlace(_tapToPlace);
        // The hand shows the whole move, from a resting item.
        HintController->BeforeShowHint = [this] {
            // Only an item waiting in the Lifted state is sent home; one held by a finger or
            // gliding to a tapped point is left alone.
            if (_carry == Carry::Lifted) PutBack();
        };
    }
    _currentLevel = SortingGameTasksManager->GetLevel(arg);
    DifficultyLevel = SortingGameTasksManager->GetDifficultyLevel(arg);
    // Only a level whose flag is not yet set is recorded here, so replaying a finished level
    // leaves the stored value as it was.
    if (_optionsProvider && !_optionsProvider->GetLevelFlag(_currentLevel))
        _optionsProvider->SetPrevOpenLevel(_currentLevel);
    std::vector<engine::SceneObject*> buttons;
    if (HomeButton) buttons.push_back(HomeButton.Get());
    SortingGameTasksManager->SetNavigationButtons(buttons, GetScene(), orvanta::Position::LeftTop);
}

namespace {
int PlacedItems(const std::vector<engine::Ref<ItemBase>>& items) {
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [](const engine::Ref<ItemBase>& i) { return i && i->IsSnap; }));
}
} // namespace

void SortingPageBase::OnNavigatedToCompleted() {
    orvanta::PageBase::OnNavigatedToCompleted();
    if (MediaPlayer) {
        MediaPlayer->PlayBackgroundMusic(GetBackgroundMusicName());
        MediaPlayer->TuneBackroundVolumeTo(GameMusicVolume);
    }
    // The scale and the scaled screen size are set before StartGame, so that layout conversions
    // made while the page builds its game already use this visit's values. At scale 1.5 a screen
    // 1920 wide is 1280 layout units wide.
    _scaleCoeff = Scaler ? Scaler->GetTransform().GetLocalScale().x : 1.0f;
    // ToLayout divides by this scale, so zero must not get through.
    if (_scaleCoeff <= 0) {
        GetScene().GetLog().Warning("Sorting page layout scale is not positive; using 1",
                                    GetName());
        _scaleCoeff = 1;
    }
    const Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    _scaledScreenSize = {screen.x / _scaleCoeff, screen.y / _scaleCoeff};
    StartGame();
    // A page's markers stand in their places from the start: they are no step of the child's.
    _placedAtStart = PlacedItems(Items);
    const bool showBar = !_optionsProvider || _optionsProvider->GetShowProgressBar();
    if (ProgressBar) {
        ProgressBar->GetSceneObject().SetActive(showBar);
        ProgressBar->ItemsCount = 0; // built afresh for this visit's game
        // UpdateProgress returns early for an inactive bar, so a hidden bar gets no stars built.
        if (showBar) UpdateProgress(false);
    }
}

// With 6 items of which 2 were in place at the start, the bar has 4 steps.
int SortingPageBase::GetProgressSteps() const {
    return static_cast<int>(Items.size()) - _placedAtStart;
}

int SortingPageBase::GetProgressDone() const {
    // The floor of zero covers a page that removes or frees an item which was in place at the
    // start, as the difference would then be negative.
    return std::max(0, PlacedItems(Items) - _placedAtStart);
}

void SortingPageBase::UpdateProgress(bool animate) {
    if (!ProgressBar || !ProgressBar->GetSceneObject().IsActiveSelf()) return;
    const int steps = GetProgressSteps();
    if (steps <= 0) return;
    // A page whose steps grow mid-game gets a new bar, filled at once to where it was.
    const int stars = std::min(steps, MaxProgressStars);
    // Growth past MaxProgressStars does not rebuild: going from 8 steps to 12 keeps 8 stars, and
    // only the filled share changes.
    const bool rebuild = stars != ProgressBar->ItemsCount || !ProgressBar->IsBuilt();
    if (rebuild) {
        ProgressBar->ItemsCount = stars;
        ProgressBar->DrawProgressItems();
    }
    // The bar takes a fraction, not a number of stars: 3 of 12 steps give 0.25, which is 2 of 8
    // stars. The casts keep this from being an integer division, which would give 0 until the last
    // step.
    const float done = static_cast<float>(GetProgressDone()) / static_cast<float>(steps);
    ProgressBar->FillProgress(done, animate && !rebuild);
}

// On a screen 1000 wide at scale 2, x = 700 becomes (700 - 500) / 2 = 100. ToScreen is the exact
// inverse, so the two must change together.
Vector2 SortingPageBase::ToLayout(engine::Vector3 screenPoint) const {
    const Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    return {(screenPoint.x - screen.x / 2) / _scaleCoeff,
            (screenPoint.y - screen.y / 2) / _scaleCoeff};
}

Vector2 SortingPageBase::ToScreen(Vector2 layoutPoint) const {
    const Vector2 screen = orvanta::Stretch::ScreenSize(GetScene().GetScreen());
    return {layoutPoint.x * _scaleCoeff + screen.x / 2, layoutPoint.y * _scaleCoeff + screen.y / 2};
}

bool SortingPageBase::IsDropPlace(Vector2) const {
    return true;
}

// Each report goes through the tap tracker first, even in states that ignore the taps, so that it
// does not lose track of fingers between states. The slop is given in layout units and pointers
// come in screen units, hence the factor: 40 at scale 1.5 allows 60.
void SortingPageBase::OnManipulated(const std::vector<orvanta::Pointer>& pointers) {
    const std::vector<orvanta::TapTracker::Tap> taps =
        _taps.Update(pointers, TapSlop * _scaleCoeff);
    switch (_carry) {
    case Carry::Placing: // nothing else happens until the item is judged where it was sent
        return;
    case Carry::Lifted:
        WhileLifted(pointers, taps);
        return;
    case Carry::None:
        // With downOnly false, a finger that is already down and slides onto a free item picks it
        // up too.
        PickUnder(pointers, false);
        return;
    case Carry::Finger:
        break;
    }
    // Only the finger that picked the item steers it; other pointers are ignored until it lets go.
    const auto carrier =
        std::find_if(pointers.begin(), pointers.end(),
                     [this](const orvanta::Pointer& p) { return p.Id() == _activeTouchIndex; });
    if (carrier != pointers.end() && carrier->Action() != orvanta::PointerActionEnum::Up) {
        // In tap mode the item waits until the finger strays: it may yet be a tap.
        if (_tapToPlace && _pressStill && _taps.IsStill(_activeTouchIndex)) return;
        if (_pressStill && ActiveItem) ActiveItem->StopWiggle();
        // Once cleared, this stays false for the rest of the press, so a finger that strays and
        // returns to where it began ends in a drop, not a tap.
        _pressStill = false;
        ActiveItem->MoveTo(ToLayout(carrier->Position()) + _delta, _scaledScreenSize);
        return;
    }
    // The carrier must still be in the list with its Up action. A finger that just vanished from
    // the report is no tap and falls through to Judge.
    const bool tapped =
        _tapToPlace && _pressStill && carrier != pointers.end() &&
        std::any_of(taps.begin(), taps.end(), [this](const orvanta::TapTracker::Tap& t) {
            return t.id == _activeTouchIndex;
        });
    if (tapped) {
        // A tap on the lifted item puts it down again; a tap on a resting one lifts it.
        if (_pressWasLifted)
            PutBack();
        else
            Lift();
        return;
    }
    // Lifted, left the reporter's area, or every pointer is gone: judged at once.
    Judge(false);
}

// The order of pointers decides first, then the order of Items, so where items overlap the earlier
// one wins. Placed items and items on their way back cannot be picked.
bool SortingPageBase::PickUnder(const std::vector<orvanta::Pointer>& pointers, bool downOnly) {
    for (const orvanta::Pointer& pointer : pointers) {
        if (pointer.Action() == orvanta::PointerActionEnum::Up) continue;
        if (downOnly && pointer.Action() != orvanta::PointerActionEnum::Down) continue;
        const Vector2 p = ToLayout(pointer.Position());
        for (const engine::Ref<ItemBase>& ref : Items) {
            ItemBase* item = ref.Get();
            if (!item || !item->GetShow() || item->IsSnap || item->MovingBack || !item->IsNearly(p))
                continue;
            Pick(*item, pointer);
            return true;
        }
    }
    return false;
}

void SortingPageBase::Pick(ItemBase& item, const orvanta::Pointer& pointer) {
    const Vector2 p = ToLayout(pointer.Position());
    const engine::Vector3 local = item.GetTransform().GetLocalPosition();
    // The offset from finger to item is kept so that the item does not jump under the finger. An
    // item at (100, 50) touched at (110, 45) gives (-10, 5), which OnManipulated adds to each
    // later finger position.
    _delta = Vector2{local.x, local.y} - p;
    _activeTouchIndex = pointer.Id();
    _pressStill = true;
    // Must be worked out before _carry and ActiveItem are overwritten below. It later tells a tap
    // that puts the item down from one that lifts it.
    _pressWasLifted = _carry == Carry::Lifted && ActiveItem.Get() == &item;
    _carry = Carry::Finger;
    if (_pressWasLifted) return; // already up, grown and heard
    if (HintController) {
        // The hint stays quiet while an item is carried; Lift and AfterItemLetGo start its timer
        // again.
        HintController->StopHint();
        HintController->StopHintTimer();
    }
    ActiveItem = &item;
    item.ShowParticle = [this](engine::Transform& t) { ShowParticle(t); };
    if (MediaPlayer) MediaPlayer->PlaySound("item_pick", false, false);
    item.UpDepth();
    item.StopIdleAnimation();
    item.Zoom(1, item.ZoomCoef, true, 8, orvanta::EasingMode::EaseInOut);
}

void SortingPageBase::WhileLifted(const std::vector<orvanta::Pointer>& pointers,
                                  const std::vector<orvanta::TapTracker::Tap>& taps) {
    // A new finger on an item: the lifted one itself (to put it down or drag it), or another,
    // which takes over while the lifted one goes back.
    for (const orvanta::Pointer& pointer : pointers) {
        if (pointer.Action() != orvanta::PointerActionEnum::Down) continue;
        const Vector2 p = ToLayout(pointer.Position());
        // The lifted item is tested before the others, so where it hangs over another item the
        // touch goes to the lifted one.
        if (ActiveItem && ActiveItem->IsNearly(p)) {
            Pick(*ActiveItem, pointer);
            return;
        }
        // These conditions mirror those in PickUnder. If they drift apart, the lifted item could
        // be sent home without the touched one being picked.
        const bool onOther =
            std::any_of(Items.begin(), Items.end(), [&](const engine::Ref<ItemBase>& i) {
                return i && i.Get() != ActiveItem.Get() && i->GetShow() && !i->IsSnap &&
                       !i->MovingBack && i->IsNearly(p);
            });
        if (onOther) {
            // PutBack has to come first: it clears ActiveItem and _carry, and would otherwise drop
            // the item just picked. It also restarts the hint timer, which Pick then stops.
            PutBack();
            PickUnder({pointer}, true);
            return;
        }
    }
    // A tap counts when the finger is released, so a finger going down beside the items does
    // nothing yet. If several taps end in one report, only the first is used.
    if (taps.empty()) return;
    const Vector2 p = ToLayout({taps.front().position.x, taps.front().position.y, 0});
    if (IsDropPlace(p))
        PlaceAt(p);
    else
        PutBack();
}

void SortingPageBase::Lift() {
    _carry = Carry::Lifted;
    _pressStill = false;
    // Fingers already down when the item was lifted cannot place it.
    _taps.Clear();
    if (ActiveItem) ActiveItem->StartWiggle();
    // A child who forgets the lifted item is shown the way again.
    if (HintController) HintController->RestartHintTimer();
}

// Sends the active item home without judging it: CheckCorrectPosition is not called and neither
// drop counter moves, so changing one's mind is no wrong answer.
void SortingPageBase::PutBack() {
    ItemBase* item = ActiveItem.Get();
    _carry = Carry::None;
    _pressStill = false;
    ActiveItem.Reset();
    if (!item) return;
    item->StopWiggle();
    // The callback may run after the item has been destroyed, so it holds a Ref and tests it.
    // Until then the item keeps the depth that UpDepth gave it in Pick.
    engine::Ref<ItemBase> ref(item);
    item->MoveBack([ref] {
        if (ref) ref->SetDefaultDepth();
    });
    AfterItemLetGo();
}

void SortingPageBase::PlaceAt(Vector2 point) {
    ItemBase* item = ActiveItem.Get();
    if (!item) {
        // Without this reset the page would stay in the Lifted state with nothing to place.
        _carry = Carry::None;
        return;
    }
    // While this state lasts OnManipulated ignores the pointers, so no second item can replace
    // ActiveItem before the glide's callback judges it.
    _carry = Carry::Placing;
    item->StopWiggle();
    engine::Ref<ItemBase> ref(item);
    item->GlideTo(point, _scaledScreenSize, TapGlideSeconds, [this, ref] {
        // A page left meanwhile has let its items go.
        if (_carry == Carry::Placing && ref && ActiveItem.Get() == ref.Get()) Judge(true);
    });
}

void SortingPageBase::Judge(bool byTap) {
    if (ActiveItem) {
        ActiveItem->StopWiggle();
        ++(byTap ? _tapDrops : _dragDrops); // counted first: the last drop ends the level
        // ActiveItem must still be set here, as the page judges the drop from it. The progress
        // follows because the page may snap the item in this call, and the default count looks at
        // IsSnap.
        CheckCorrectPosition();
        UpdateProgress(true);
    }
    // The state is cleared even when the item has disappeared, so that the next touch can pick
    // again.
    _carry = Carry::None;
    _pressStill = false;
    ActiveItem.Reset();
    _taps.Clear();
    AfterItemLetGo();
}

void SortingPageBase::AfterItemLetGo() {
    // After the last item is placed the timer stays stopped, so no hint appears over a finished
    // board.
    const bool itemsRemain = std::any_of(
        Items.begin(), Items.end(), [](const engine::Ref<ItemBase>& i) { return i && !i->IsSnap; });
    if (itemsRemain && HintController) HintController->RestartHintTimer();
}

void SortingPageBase::ShowParticle(engine::Transform& item) {
    if (!ParticleTemplate) return;
    // The burst becomes a sibling of the item, so the item's local position puts it in the same
    // spot. Its scale is set apart, so a zoomed item does not enlarge it.
    engine::SceneObject& burst = ParticleTemplate->Instantiate(GetScene(), item.GetParent());
    burst.GetTransform().SetLocalScale({1, 1, 1});
    burst.GetTransform().SetLocalPosition(item.GetLocalPosition());
    burst.GetTransform().SetLocalEulerAngles(
        {0, 0, static_cast<float>(GetScene().GetRandom().Range(0, 360))});
    // Kept so that OnNavigatedFrom can destroy bursts that are still there.
    _particles.emplace_back(burst);
}

void SortingPageBase::StoreLevelProgress() {
    if (!_optionsProvider) {
        GetScene().GetLog().Error("Sorting page has no options; the level's progress is not stored",
                                  GetName());
        return;
    }
    OptionsProvider& options = *_optionsProvider;
    // One commit: a kill in the middle must not leave a coin without its star, or a star
    // without the next level.
    const auto batch = options.BeginBatch();
    // The coin, the star and the next level are given only the first time a level is finished; its
    // flag is set in the same block, so a replay skips it.
    if (!options.GetLevelFlag(_currentLevel)) {
        options.SetNewLevelOpen(true);
        options.SetCurrency(engine::SaturatingAdd(options.GetCurrency(), 1));
        options.SetEarnedCurrency(engine::SaturatingAdd(options.GetEarnedCurrency(), 1));
        options.SetOpenLevels(engine::SaturatingAdd(options.GetOpenLevels(), 1));
        options.SaveLevelFlag(_currentLevel, true);
    }
    // Replays do count towards the next hat. If 3 are needed and 2 are stored, this finish makes
    // 3, raises the hat step and sets the new-hat flag; while that flag is set, further finishes
    // add nothing.
    if (!options.GetOpenNewHat() && !options.GetAllHatsOpen()) {
        const int progress = engine::SaturatingAdd(options.GetPlimoHatProgress(), 1);
        options.SetPlimoHatProgress(progress);
        if (progress == options.GetNeedToNextHat()) {
            options.SetNewHatStep(engine::SaturatingAdd(options.GetNewHatStep(), 1));
            options.SetOpenNewHat(true);
        }
    }
}

void SortingPageBase::GoBack(float delay) {
    if (MediaPlayer) MediaPlayer->PlaySound("level_done", false, false);
    GetScene().GetLog().Info("Level " + std::to_string(_currentLevel) + " of " + GetGameName() +
                                 " done (drops: " + std::to_string(_tapDrops) + " by tap, " +
                                 std::to_string(_dragDrops) + " by drag)",
                             GetName());
    // Stored before the wait starts, so leaving the page during the delay or the ride loses
    // nothing.
    StoreLevelProgress();
    // A timer left from an earlier call is removed, so only the newest one can bring up the
    // celebration.
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(delay);
    _timer = timer;
    _timerTick = timer.Tick.Subscribe(
        [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { ShowCelebration(); });
    timer.Begin();
    // The ride's pictures are packed on a worker while the last cheer plays, at the scale the
    // page is drawn at, so its first frame does not wait for them.
    if (ActivityFinishAtlas && !_rideArtHeld) {
        // The guard above takes one hold at most, matching the single Release in LetGoOfRideArt.
        _rideArtHeld = ActivityFinishAtlas;
        _rideArtHeld->Hold();
        // A mirrored layout has a negative scale, but the size to pack for is its absolute value.
        if (Scaler) _rideArtHeld->PrepareAt(std::abs(Scaler->GetTransform().GetLossyScale().x));
    }
}

// Safe to call repeatedly, since the pointer is reset after the release. It lets go of the atlas
// that was actually held, even if ActivityFinishAtlas has been set to another since.
void SortingPageBase::LetGoOfRideArt() {
    if (_rideArtHeld) _rideArtHeld->Release();
    _rideArtHeld.reset();
}

void SortingPageBase::ShowCelebration() {
    // Destroying the timer and releasing its subscription makes the tick a single event.
    if (_timer) GetScene().Destroy(*_timer);
    _timerTick.Release();
    if (!ActivityFinishTemplate) {
        GetScene().GetLog().Warning("Sorting page has no level-finish template; ending the game "
                                    "without the ride",
                                    GetName());
        // Both failure paths still end the game, so a missing ride does not leave the player on a
        // finished page.
        if (SortingGameTasksManager) SortingGameTasksManager->OnGameFinish();
        return;
    }
    // Placed under the scaler, the ride works in the same layout units as RideGroundY.
    engine::Transform* parent = Scaler ? &Scaler->GetTransform() : &GetTransform();
    engine::SceneObject& object = ActivityFinishTemplate->Instantiate(GetScene(), parent);
    object.GetTransform().SetLocalScale({1, 1, 1});
    LetGoOfRideArt(); // the ride holds its own pictures now
    auto* finish = object.GetComponent<ActivityFinish>();
    if (!finish) {
        GetScene().GetLog().Error("The level-finish template has no ActivityFinish; ending the "
                                  "game without the ride",
                                  GetName());
        GetScene().Destroy(object);
        if (SortingGameTasksManager) SortingGameTasksManager->OnGameFinish();
        return;
    }
    if (_celebration) GetScene().Destroy(*_celebration);
    _celebration = object;
    const int hat = _optionsProvider ? _optionsProvider->GetCurrentPlimoHat() : 0;
    const int ride = ChooseRide();
    GetScene().GetLog().Info(std::string("Level finish: the mascot rides \"") +
                                 ActivityFinish::Animations[static_cast<std::size_t>(ride)] +
                                 "\" in hat " + std::to_string(hat),
                             GetName());
    finish->GroundY = RideGroundY;
    finish->Show(hat, ride);
    engine::Ref<engine::SceneObject> celebration(object);
    finish->OnComplete.Add([this, celebration] {
        if (SortingGameTasksManager) SortingGameTasksManager->OnGameFinish();
        // OnGameFinish may already have left this page, and OnNavigatedFrom destroys the
        // celebration too, so the Ref is tested first.
        if (celebration) GetScene().Destroy(*celebration);
    });
}

int SortingPageBase::ChooseRide() {
    const std::vector<int>& allowed = PlimoMustFly ? _flyPlimoAnimations : _allPlimoAnimations;
    int& cursor = _application ? _application->CurrentAnimationIndex : _ownAnimationIndex;
    const int count = static_cast<int>(_allPlimoAnimations.size());
    if (count == 0) return 0;
    // Wraps any cursor into the list, negative ones included: with 10 rides, 10 gives 0 and -1
    // gives 9. The stored cursor may equal count, as it is saved as position + 1.
    const int start = ((cursor % count) + count) % count;
    for (int step = 0; step < count; ++step) {
        const int position = (start + step) % count;
        const int ride = _allPlimoAnimations[static_cast<std::size_t>(position)];
        // The cursor counts places in the shuffled list, not rides. If the list begins 3, 7, 0, 4
        // and the cursor is 2, a page limited to flying rides passes over 0, takes 4 and stores 4
        // as the next place.
        if (std::ranges::find(allowed, ride) != allowed.end()) {
            cursor = position + 1;
            return ride;
        }
    }
    // Reached only when the list holds none of the allowed rides; a ride that is not allowed is
    // then better than no ending.
    return _allPlimoAnimations.front();
}

ActivityFinish* SortingPageBase::GetActivityFinish() const {
    return _celebration ? _celebration->GetComponent<ActivityFinish>() : nullptr;
}

void SortingPageBase::OnNavigatedFrom() {
    if (MediaPlayer) MediaPlayer->StopAllSoundsWithoutPlimo();
    if (HintController) HintController->StopHint();
    // Released before the items are destroyed, so no pointer report can reach them.
    _manipulated.Release();
    for (const engine::Ref<ItemBase>& item : Items)
        if (item) GetScene().Destroy(item->GetSceneObject());
    for (const engine::Ref<engine::SceneObject>& burst : _particles)
        if (burst) GetScene().Destroy(*burst);
    Items.clear();
    _particles.clear();
    ActiveItem.Reset();
    // A glide still under way checks for the Placing state in its callback, so this reset keeps it
    // from judging.
    _carry = Carry::None;
    _taps.Clear();
    // The progress is already stored; a page left during the wait or the ride does not end the
    // game again later from wherever the player has gone.
    if (_timer) GetScene().Destroy(*_timer);
    _timerTick.Release();
    LetGoOfRideArt();
    if (_celebration) GetScene().Destroy(*_celebration);
    _celebration.Reset();
    StopAllRoutines();
    orvanta::PageBase::OnNavigatedFrom();
}

} // namespace game
