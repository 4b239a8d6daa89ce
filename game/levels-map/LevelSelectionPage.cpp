/*
 * Runs the level map page: it shows the stored progress, plays the reward for a finished level and
 * turns a tap on an icon into opening its game. Arrival has two steps: OnNavigatedTo sets the
 * still picture, then OnNavigatedToCompleted starts the music, the hint and the reward. Longer
 * sequences are chains of callbacks: coin, unlock and hats check, or burst, scroll, flight and
 * delay. The map's busy flag turns taps away meanwhile, and Update pauses and resumes the map as
 * popups come and go.
 */
#include "game/levels-map/LevelSelectionPage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/NotifyManager.h"
#include "framework/popup/SimpleImagePopUpBase.h"
#include "game/application/Application.h"
#include "game/controllers/TapHintController.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/MapController.h"
#include "game/levels-map/Plimo.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/CoinsWidget.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {
// The result is in the frame of the component's parent, so it fits only objects or calls that work
// in that same frame.
engine::Vector2 LocalXY(const engine::Component& c) {
    const engine::Vector3 p = c.GetTransform().GetLocalPosition();
    return {p.x, p.y};
}
} // namespace

// Called from Start and from OnNavigatedTo, whichever comes first. Once the application is found
// later calls return at once; until then each call tries again.
void LevelSelectionPage::TakeServices() {
    if (_application) return;
    _application = Application::Get();
    if (!_application) return;
    _optionsProvider = _application->AppOptions;
    _mediaPlayer = _application->AppMediaPlayer;
}

void LevelSelectionPage::Start() {
    PageBase::Start();
    // OnNavigatedToCompleted calls Start itself if it has not run yet. Without this guard a second
    // call would subscribe the buttons again, and one tap would run its handler twice.
    if (_started) return;
    _started = true;
    TakeServices();
    if (HatsButton)
        _buttons.push_back(HatsButton->Click.Subscribe(
            [this](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { OpenHatsPopup(); }));
    for (std::size_t i = 0; i < LevelsButtons.size(); ++i) {
        LevelIcon* icon = LevelsButtons[i].Get();
        if (!icon || !icon->Button) continue;
        // The handler keeps its own copy of the index, so a place in LevelsButtons is the level
        // number throughout the page. Entries without an icon or button are skipped but still use
        // up their number.
        const int index = static_cast<int>(i);
        _buttons.push_back(icon->Button->Click.Subscribe(
            [this, index](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
                OnLevelTap(index);
            }));
    }
    if (CoinsWidget) CoinsWidget->Init(true);
}

// Gives null both for an index outside the list and for an icon that is gone, so callers can pass
// stored progress directly and check only the result.
LevelIcon* LevelSelectionPage::Icon(int index) const {
    if (index < 0 || index >= static_cast<int>(LevelsButtons.size())) return nullptr;
    return LevelsButtons[static_cast<std::size_t>(index)].Get();
}

void LevelSelectionPage::Play(const char* sound) {
    if (_mediaPlayer) _mediaPlayer->PlaySound(sound, false, false);
}

int LevelSelectionPage::HintLevel() const {
    if (!_optionsProvider || _optionsProvider->GetAllLevelsOpen()) return -1;
    // The stored number is the index of the furthest open level: at 3, icons 0 to 3 are open and
    // the hand points at icon 3.
    const int next = _optionsProvider->GetOpenLevels();
    // Once the last level is finished there is no icon left to point at.
    return Icon(next) ? next : -1;
}

void LevelSelectionPage::ShowHint() {
    if (!TapHintController) return;
    const int next = HintLevel();
    if (next < 0) {
        TapHintController->StopHint();
        TapHintController->StopHintTimer();
        return;
    }
    // HintLevel has just checked that this icon exists, so it can be dereferenced. Its local
    // position fits because the hand is built under the same parent as the icons.
    TapHintController->TargetPosition = LocalXY(*Icon(next));
    TapHintController->RestartHintTimer();
}

// The order matters: SetIconsStates has to see the waiting reward before CheckNewLevel clears it.
// The helpers called from here use _optionsProvider unchecked, so the early return on missing
// options must stay ahead of them.
void LevelSelectionPage::OnNavigatedToCompleted() {
    PageBase::OnNavigatedToCompleted();
    if (!_started) Start();
    if (!_optionsProvider) {
        GetScene().GetLog().Error("Level map has no options; the map stays as it is", GetName());
        return;
    }
    OptionsProvider& options = *_optionsProvider;
    if (MapController) MapController->EnableMap();
    if (_mediaPlayer) _mediaPlayer->PlayBackgroundMusic("menu_music");
    if (orvanta::EntryPointBase* app = orvanta::EntryPointBase::Current.Get())
        if (app->PromoNotifyManager) app->PromoNotifyManager->ShowPopUps();
    // While a popup is open the hand stays away; Update brings it back when the popup closes.
    if (!_popupOpen) ShowHint();
    if (CoinsWidget) CoinsWidget->Show(!options.GetAllGiftsBought());
    game::Plimo* plimo = MapController ? MapController->Plimo.Get() : nullptr;
    if (plimo) plimo->UpdateHatView(options.GetCurrentPlimoHat());
    SetIconsStates();
    PlaceMascot();
    if (plimo) plimo->SetPlimoIdle();
    CheckNewLevel();
    if (options.GetAllHatsOpen() && HatsButton) HatsButton->GetSceneObject().SetActive(false);
}

void LevelSelectionPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    TakeServices();
    if (!_optionsProvider) return;
    const OptionsProvider& options = *_optionsProvider;
    // OnNavigatedToCompleted does this again, but here it makes the page show the stored state
    // before the navigation has finished.
    SetIconsStates();
    PlaceMascot();
    if (MapController && MapController->Plimo) MapController->Plimo->UpdateHatView(options.GetCurrentPlimoHat());
    // A waiting reward's coin is stored already; the label counts it when the coin lands.
    const bool rewardWaits = options.GetNewLevelOpen() && !options.GetAllGiftsBought();
    // With 7 coins stored and a reward waiting, the label starts at 6, and AddCurrency later
    // brings it to 7. The lower limit of 0 covers a stored total of 0.
    if (CoinsWidget)
        CoinsWidget->SetCurrency(rewardWaits ? std::max(0, options.GetCurrency() - 1)
                                             : options.GetCurrency());
}

// Needs _optionsProvider to be set. A negative stored index means there is no place to restore, so
// the mascot, the map and _prevIndex are left alone.
void LevelSelectionPage::PlaceMascot() {
    const int plimoIndex = _optionsProvider->GetPlimoMapIndex();
    if (plimoIndex < 0) return;
    // Kept one above the level index, which leaves 0 for a mascot not placed yet. For level 4 this
    // is 5, and OnLevelTap compares it with index + 1.
    _prevIndex = plimoIndex + 1;
    LevelIcon* icon = Icon(plimoIndex);
    if (!icon) return;
    if (MapController && MapController->Plimo) MapController->Plimo->UpdatePlimoPosition(icon->PlimoSettings);
    if (MapController) MapController->MoveMap(LocalXY(*icon), false, nullptr);
}

void LevelSelectionPage::SetIconsStates() {
    OptionsProvider& options = *_optionsProvider;
    const bool rewardWaits = options.GetNewLevelOpen() && !options.GetAllGiftsBought();
    // A waiting reward keeps the icons as the last arrival left them. On the first arrival
    // since the app started there was none, so they are set as it would have left them: the
    // finished level without its star and the next one still closed.
    if (rewardWaits && _iconsSet) return;
    _iconsSet = true;
    const bool allOpen = options.GetAllLevelsOpen();
    // Example with the reward for level 4 waiting: the stored values are 5 open and 4 finished, so
    // icons 0 to 4 are open, 5 is closed, and 4 has no star even if its flag is set. With no
    // reward waiting, finished is -1 and matches no icon.
    const int open = options.GetOpenLevels() - (rewardWaits ? 1 : 0);
    const int finished = rewardWaits ? options.GetPrevOpenLevel() : -1;
    for (std::size_t i = 0; i < LevelsButtons.size(); ++i)
        if (LevelIcon* icon = LevelsButtons[i].Get()) {
            const int index = static_cast<int>(i);
            icon->Init(allOpen || open >= index, index != finished && options.GetLevelFlag(index));
        }
}

void LevelSelectionPage::CheckNewLevel() {
    OptionsProvider& options = *_optionsProvider;
    if (MapController) MapController->SetIsMapBusy(true);
    // With nothing to hand out, the label goes straight to the stored total and the map is
    // released in the same call.
    if (!options.GetNewLevelOpen() || options.GetAllGiftsBought()) {
        if (CoinsWidget) CoinsWidget->SetCurrency(options.GetCurrency());
        CheckHats();
        if (MapController) MapController->SetIsMapBusy(false);
        return;
    }
    // Cleared before the animations start, so leaving the page halfway and coming back does not
    // play the same reward again. Nothing is lost, as the coin is in the stored total already.
    options.SetNewLevelOpen(false);
    LevelIcon* finished = Icon(options.GetPrevOpenLevel());
    // Taken from GetPosition and not from the local position, since the coin flies to a widget
    // under another parent. Without an icon it starts from 0, 0.
    engine::Vector2 from{};
    if (finished) {
        finished->ShowStar();
        const engine::Vector3 star = finished->StarView ? finished->StarView->GetTransform().GetPosition()
                                                        : finished->GetTransform().GetPosition();
        from = {star.x, star.y};
    } else {
        GetScene().GetLog().Warning("The finished level " + std::to_string(options.GetPrevOpenLevel()) +
                                        " has no icon; no star is shown",
                                    GetName());
    }
    // Runs when the coin has landed, or directly if there is no coins widget, so the unlock and
    // the hats check happen either way. The options are read again here because time may have
    // passed.
    auto arrived = [this] {
        Play("coin_add");
        OptionsProvider& o = *_optionsProvider;
        LevelIcon* next = Icon(o.GetOpenLevels());
        // After the last level there is no icon to unlock (until the shop opens them all).
        if (o.GetAllLevelsOpen() || !next || !MapController) {
            CheckHats();
            if (MapController) MapController->SetIsMapBusy(false);
            return;
        }
        // The unlock happens later, inside the animation, so the callback holds a Ref and tests it
        // in case the icon is gone by then.
        engine::Ref<LevelIcon> ref(next);
        MapController->PlayOpenLevelAnimation(
            LocalXY(*next),
            [this, ref] {
                if (ref) ref->Unlock();
                Play("level_unlock");
            },
            [this] { CheckHats(); });
    };
    if (CoinsWidget)
        CoinsWidget->AddCurrency(from, options.GetCurrency(), arrived);
    else
        arrived();
    Play("star_in");
}

void LevelSelectionPage::CheckHats() {
    if (_optionsProvider && _optionsProvider->GetOpenNewHat()) OpenHatsPopup();
}

void LevelSelectionPage::OpenHatsPopup() {
    if (!HatsPopupTemplate) {
        GetScene().GetLog().Warning("The level map has no hats popup; it is not shown", GetName());
        return;
    }
    orvanta::SimpleImagePopUpBase* popup = CreateSimpleImagePopUp(HatsPopupTemplate.get());
    if (!popup) return;
    // Cancel closes the popup by going back in the navigation, not by destroying it here.
    if (popup->CancelButton)
        _popupCancel = popup->CancelButton->Click.Subscribe(
            [](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) {
                if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
            });
    StartRoutine(HatsPopupRoutine(engine::Ref<orvanta::SimpleImagePopUpBase>(popup)));
}

// Waits 0.2 seconds before filling the popup. The popup may be closed in that time, which is why
// it comes as a Ref and is tested after the wait. Leaving the page also ends this routine, through
// StopAllRoutines.
engine::Routine LevelSelectionPage::HatsPopupRoutine(engine::Ref<orvanta::SimpleImagePopUpBase> popup) {
    co_await engine::WaitSeconds(HatsPopupInitDelay);
    if (!popup || !_optionsProvider) co_return;
    auto* hats = dynamic_cast<HatsPopup*>(popup.Get());
    if (!hats) {
        GetScene().GetLog().Error("The hats popup template holds no hats popup", GetName());
        co_return;
    }
    hats->Init(_optionsProvider, [this] { OnNewHatUnlock(); });
    if (_optionsProvider->GetOpenNewHat()) Play("box_in");
}

void LevelSelectionPage::OnNewHatUnlock() {
    Play("box_open");
    if (!_optionsProvider || !_application) return;
    const int hat = _optionsProvider->GetCurrentPlimoHat();
    // Reaching the count means the last hat is unlocked: with a count of 6, hat 6 hides the button
    // and hat 5 does not.
    if (hat == _application->PlimoHatsCount) {
        _optionsProvider->SetAllHatsOpen(true);
        if (HatsButton) HatsButton->GetSceneObject().SetActive(false);
    }
    if (MapController && MapController->Plimo) MapController->Plimo->UpdateHatView(hat);
}

void LevelSelectionPage::Update() {
    PageBase::Update();
    // An entry counts only while its Ref is set, so entries left behind by popups that are gone do
    // not keep the map paused.
    const bool open = std::any_of(PopUps.begin(), PopUps.end(),
                                  [](const engine::Ref<orvanta::PopUpBase>& p) { return bool(p); });
    // Only a change gets past this line, so the steps below run once when a popup opens and once
    // when the last one closes, not on every frame.
    if (open == _popupOpen) return;
    _popupOpen = open;
    game::Plimo* plimo = MapController ? MapController->Plimo.Get() : nullptr;
    if (plimo) plimo->ChangeLayer(open);
    if (open) {
        if (TapHintController) {
            TapHintController->StopHint();
            TapHintController->StopHintTimer();
        }
        if (MapController) MapController->DisableMap();
        return;
    }
    ShowHint();
    if (MapController) {
        MapController->MapMove = false;
        MapController->SetIsMapBusy(false);
        MapController->EnableMap();
    }
}

void LevelSelectionPage::OnLevelTap(int index) {
    if (!MapController || !_optionsProvider) return;
    if (MapController->IsMapBusy()) return;
    // Set before anything else, so a second tap during the burst or the flight is ignored. A
    // refused tap clears it again below; after an accepted one it stays set here, and
    // OnNavigatedFrom clears it when the page is left.
    MapController->SetIsMapBusy(true);
    OptionsProvider& options = *_optionsProvider;
    LevelIcon* icon = Icon(index);
    // The furthest open level itself may be entered: with 3 stored, level 3 passes and level 4 is
    // refused, unless all levels are open.
    if (!icon || (options.GetOpenLevels() < index && !options.GetAllLevelsOpen())) {
        Play("item_back");
        MapController->SetIsMapBusy(false);
        return;
    }
    // Stored before the flight begins, so the next arrival places the mascot at this level even if
    // the flight was cut short.
    options.SetPlimoMapIndex(index);
    if (TapHintController) TapHintController->StopHint();
    engine::Ref<LevelIcon> ref(icon);
    // The mascot already stands at this level, so there is no scroll, flight or delay: with
    // _prevIndex at 5, a tap on level 4 opens it right after the burst.
    if (_prevIndex == index + 1) {
        _tapAction = [ref, index] {
            if (ref) ref->Navigate(index);
        };
    } else {
        _tapAction = [this, ref, index] {
            if (!ref || !MapController) return;
            MapController->MoveMap(LocalXY(*ref), true, [this, ref, index] {
                auto landed = [this, ref, index] {
                    // An earlier opening may have left its timer on the page, so it is removed
                    // before a new one is added.
                    if (_timer) GetScene().Destroy(*_timer);
                    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
                    timer.Interval = engine::Seconds(OpenLevelDelay);
                    _timer = timer;
                    _timerTick = timer.Tick.Subscribe(
                        [ref, index](orvanta::DispatcherTimer* t, const engine::EventArgs&) {
                            // Stopping on the first tick makes the timer fire once; otherwise it
                            // would navigate again after each interval.
                            t->Stop();
                            if (ref) ref->Navigate(index);
                        });
                    timer.Begin();
                };
                // Without a mascot the landing step is called directly, so the level still opens
                // after the same delay.
                if (MapController && MapController->Plimo && ref)
                    MapController->Plimo->MovePlimo(index, _prevIndex, ref->PlimoSettings, landed);
                else
                    landed();
            });
        };
    }
    if (!TapAnim) {
        RunTapAction();
        return;
    }
    TapAnim->GetTransform().SetLocalPosition(icon->GetTransform().GetLocalPosition());
    TapAnim->ClearTracks();
    // Subscribed before the animation is started, so its completion cannot be missed.
    _tapDone = TapAnim->Completed.Subscribe([this](engine::TrackEntry&) { RunTapAction(); });
    // If the burst does not start, no completion will follow, so the action runs now; otherwise
    // the tap would lead nowhere and the map would stay busy.
    if (!TapAnim->SetAnimation(0, "animation", false)) RunTapAction();
}

void LevelSelectionPage::RunTapAction() {
    _tapDone.Release();
    // The action is moved out and the member cleared before the call, so it runs once per tap, and
    // the temporary keeps it alive while it runs even if _tapAction is assigned anew.
    if (_tapAction) std::exchange(_tapAction, nullptr)();
}

// Undoes what an arrival or a tap set up: the hint and its timer stop, the busy flag is cleared so
// that the next visit accepts taps, and a hats popup routine still waiting is dropped. The base
// class is called last, after the page's own work has stopped.
void LevelSelectionPage::OnNavigatedFrom() {
    if (TapHintController) {
        TapHintController->StopHint();
        TapHintController->StopHintTimer();
    }
    if (MapController) {
        MapController->MapMove = false;
        MapController->SetIsMapBusy(false);
        MapController->DisableMap();
    }
    StopAllRoutines();
    PageBase::OnNavigatedFrom();
}

} // namespace game
