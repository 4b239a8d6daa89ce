/*
 * Runs the start menu from its first showing to its being left. OnNavigatedTo does the one-time
 * set-up and hides what should not be seen yet; OnNavigatedToCompleted then shows the characters
 * and clouds and starts the music and the timers, with the entrance on the first visit only. Taps
 * on the panel's tab and on its catcher meet in _getAppButtonShowed, which has to agree with what
 * the panels show. The options provider holds the state of the two switches, and the buttons are
 * redrawn from it. A missing provider, player or button is skipped.
 */
#include "game/start-menu/StartMenuPage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "framework/native-plugins/INativePlugin.h"
#include "framework/native-plugins/NativePluginFactory.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "framework/popup/SimpleImagePopUpBase.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"
#include "game/media/SoundName.h"
#include "game/options/OptionsProvider.h"
#include "game/start-menu/AnimationController.h"
#include "game/start-menu/MoreGamesWidget.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* Music = "music";
constexpr const char* Sound = "sound";

// A missing button gives an empty subscription, so callers can store the result without a check.
// The subscription has to be kept for as long as the handler is wanted.
template <class F> engine::Subscription OnClick(orvanta::UIButtonSimpleBase* button, F handler) {
    if (!button) return {};
    return button->Click.Subscribe(
        [handler](orvanta::UIButtonSimpleBase*, const engine::EventArgs&) { handler(); });
}
} // namespace

StartMenuPage::StartMenuPage() = default;
StartMenuPage::~StartMenuPage() = default;

// The scene's sprites must follow this pattern: "music" and true give
// "mainscreen_music_on_normal".
std::string StartMenuPage::NormalSpriteName(const std::string& name, bool on) {
    return "mainscreen_" + name + (on ? "_on" : "_off") + "_normal";
}

std::string StartMenuPage::PressedSpriteName(const std::string& name, bool on) {
    return "mainscreen_" + name + (on ? "_on" : "_off") + "_pressed";
}

std::vector<MoreGamesWidget*> StartMenuPage::Panels() const {
    std::vector<MoreGamesWidget*> panels;
    for (MoreGamesWidget* p : {GetAppButton.Get(), GetAppButtonIOS.Get()})
        if (p) panels.push_back(p);
    return panels;
}

// Needs both a live pop-up and the flag, so a flag left set after the pop-up itself has gone does
// not block the rate button for good.
bool StartMenuPage::MenuBusy() const {
    const bool open = std::any_of(PopUps.begin(), PopUps.end(),
                                  [](const auto& p) { return static_cast<bool>(p); });
    return open && _menuBusy;
}

void StartMenuPage::OnNavigatedTo(const std::any& arg) {
    PageBase::OnNavigatedTo(arg);
    if (_initialised) {
        // The grown-ups' page may have switched them meanwhile.
        if (_optionsProvider) {
            UpdateSwitch(ToggleMusicButton.Get(), Music, _optionsProvider->GetPlayBackgroundMusic());
            UpdateSwitch(ToggleSoundButton.Get(), Sound, _optionsProvider->GetPlaySounds());
        }
        return;
    }
    // The set-up runs once because InitButtons adds to _buttons. A second run would subscribe the
    // switches again, and one tap would then toggle twice and change nothing.
    _initialised = true;
    if (Application* app = Application::Get()) {
        _optionsProvider = app->AppOptions;
        _mediaPlayer = app->AppMediaPlayer;
    }
    // Hidden until OnNavigatedToCompleted makes them active and sets them idling.
    for (const auto& character : ItemsAnimations)
        if (character) character->GetSceneObject().SetActive(false);
    if (Clouds) Clouds->SetActive(false);
    InitButtons();
}

void StartMenuPage::InitButtons() {
    const Application* app = Application::Get();
    // Without an Application the links stay and get their handlers; only an explicit
    // ShowExternalLinks of false hides them. Hidden links are not subscribed at all.
    if (app && !app->ShowExternalLinks) {
        for (const auto& link : ExternalLinks)
            if (link) link->SetActive(false);
    } else {
        for (MoreGamesWidget* panel : Panels()) {
            _buttons.push_back(OnClick(panel->Button.Get(), [this] { PanelClick(); }));
            _buttons.push_back(OnClick(panel->ScreenButton.Get(), [this] { ScreenClick(); }));
        }
        _buttons.push_back(OnClick(RateUsButton.Get(), [this] { ShowRateUsPopUp(); }));
    }
    _buttons.push_back(OnClick(ToggleMusicButton.Get(), [this] { ToggleMusic(); }));
    _buttons.push_back(OnClick(ToggleSoundButton.Get(), [this] { ToggleSound(); }));
    if (_optionsProvider) {
        UpdateSwitch(ToggleMusicButton.Get(), Music, _optionsProvider->GetPlayBackgroundMusic());
        UpdateSwitch(ToggleSoundButton.Get(), Sound, _optionsProvider->GetPlaySounds());
    }
}

// The visible sprite and the names kept by the image button both change. With only the first, the
// button would go back to the old state's picture when it next applied its own names.
void StartMenuPage::UpdateSwitch(orvanta::UIButtonSimple* button, const std::string& name,
                                 bool on) {
    if (!button) return;
    engine::SceneObject& object = button->GetSceneObject();
    if (auto* sprite = object.GetComponent<engine::UISprite>())
        sprite->SetSpriteName(NormalSpriteName(name, on));
    if (auto* image = object.GetComponent<orvanta::UIImageButtonSimple>()) {
        image->NormalSpriteName = NormalSpriteName(name, on);
        image->PressedSpriteName = PressedSpriteName(name, on);
    }
}

void StartMenuPage::ToggleMusic() {
    if (!_optionsProvider) return;
    // The new state is worked out once and used for the option, the player and the picture, so the
    // three agree.
    const bool on = !_optionsProvider->GetPlayBackgroundMusic();
    _optionsProvider->SetPlayBackgroundMusic(on);
    if (std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock()) {
        if (on)
            player->PlayBackgroundMusic(MediaPlayer::BackroundMusicName);
        else
            player->StopBackgroundMusic();
    }
    UpdateSwitch(ToggleMusicButton.Get(), Music, on);
}

void StartMenuPage::ToggleSound() {
    if (!_optionsProvider) return;
    const bool on = !_optionsProvider->GetPlaySounds();
    _optionsProvider->SetPlaySounds(on);
    UpdateSwitch(ToggleSoundButton.Get(), Sound, on);
}

void StartMenuPage::PanelClick() {
    // One flag drives every panel, so they are all sent the same way even if they had come to
    // differ.
    _getAppButtonShowed = !_getAppButtonShowed;
    if (std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock())
        player->PlaySound(SoundName::MoreGames, false, false);
    for (MoreGamesWidget* panel : Panels())
        panel->SetButton(_getAppButtonShowed);
}

void StartMenuPage::ScreenClick() {
    // Only when every panel there is stands open; a single panel counts alone.
    const std::vector<MoreGamesWidget*> panels = Panels();
    // The empty check is needed because all_of is true for an empty list.
    if (panels.empty() ||
        !std::all_of(panels.begin(), panels.end(), [](MoreGamesWidget* p) { return p->Showed(); }))
        return;
    // Set to false rather than flipped, so the next tap on the tab opens the panel.
    _getAppButtonShowed = false;
    for (MoreGamesWidget* panel : panels)
        panel->SetButton(false);
}

void StartMenuPage::ShowRateUsPopUp() {
    if (MenuBusy()) return;
    orvanta::SimpleImagePopUpBase* popup = CreateSimpleImagePopUp(RateUsTemplate.get());
    // _menuBusy is raised only after this check. Raised earlier, it would be left set by a pop-up
    // that was never made and so never reports that it closed.
    if (!popup) return; // the page has logged why
    _menuBusy = true;
    auto goBack = [] {
        if (auto& nav = orvanta::EntryPointBase::NavigationController) nav->GoBack();
    };
    // Drops the handlers of the previous pop-up; the list holds those of the latest one only.
    _popUp.clear();
    _popUp.push_back(OnClick(popup->LaterButton.Get(), goBack));
    // The rating is asked for first and the card left afterwards; both buttons leave through the
    // same GoBack.
    _popUp.push_back(OnClick(popup->YesButton.Get(), [this, goBack] {
        RateThisApp();
        goBack();
    }));
    _popUp.push_back(popup->ClosedEvent.Subscribe([this] { _menuBusy = false; }));
}

void StartMenuPage::RateThisApp() {
    if (!_nativePluginFactory)
        _nativePluginFactory = std::make_unique<orvanta::NativePluginFactory>();
    if (std::shared_ptr<orvanta::INativePlugin> plugin = _nativePluginFactory->GetNativePlugin())
        plugin->RateThisApp();
}

// False whenever the application or the options are missing. The limit is 3 * 60 * 60 = 10800
// seconds and must be exceeded: after a first launch at 9:00:00 the panel is still held back at
// 12:00:00 and may show at 12:00:01.
bool StartMenuPage::PanelMayShow() {
    const Application* app = Application::Get();
    if (!app || !_optionsProvider || app->BuildName == "amazonUnderground" ||
        !app->ShowExternalLinks)
        return false;
    const engine::DateTime first = _optionsProvider->GetFirstLaunch();
    const engine::DateTime now = GetScene().GetClock().LocalNow();
    return engine::DateTime::SecondsBetween(first, now) > PanelAfterFirstLaunchSeconds;
}

void StartMenuPage::OnNavigatedToCompleted() {
    PageBase::OnNavigatedToCompleted();
    // Decided again on each visit, so a panel held back earlier can appear once the time has
    // passed, without a restart.
    if (MoreGamesWidget* panel = GetAppButton.Get())
        panel->GetSceneObject().SetActive(PanelMayShow());
    for (const auto& character : ItemsAnimations) {
        if (!character) continue;
        if (!character->GetSceneObject().IsActiveSelf())
            character->GetSceneObject().SetActive(true);
        character->SetIdle();
    }
    if (Clouds && !Clouds->IsActiveSelf()) Clouds->SetActive(true);
    // Goes back to the short interval on each visit, whatever the last tap had set.
    StartRandomAnimations(AnimationsIntervalSeconds);
    if (_optionsProvider && _optionsProvider->GetPlayBackgroundMusic())
        if (std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock())
            player->PlayBackgroundMusic(MediaPlayer::BackroundMusicName);
    if (_firstStart) {
        _firstStart = false;
        StartRoutine(Entrance());
    } else {
        // The entrance, whose clip brings the button in, does not run again, so its full size is
        // set directly.
        if (engine::ClipPlayer* play = PlayButtonAnimation.Get())
            play->GetTransform().SetLocalScale({1, 1, 1});
        StartPlayButtonTimer();
    }
}

void StartMenuPage::StartPlayButtonTimer() {
    // The old handler and timer go first; otherwise a quick return to the page would leave two
    // timers starting the idle clip.
    _playButtonTick.Release();
    if (orvanta::DispatcherTimer* old = _playButtonTimer.Get()) {
        old->Stop();
        GetScene().Destroy(*old);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(PlayButtonIdleAfterVisitSeconds);
    _playButtonTick =
        timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) {
            if (engine::ClipPlayer* play = PlayButtonAnimation.Get())
                play->Play(PlayButtonIdleClip);
        });
    _playButtonTimer = timer;
    timer.Begin();
}

// Counted from the start, the title and the first group play at 1.0 s, the second group and the
// play button at 1.3 s, the panels open at 1.8 s and the idle clip begins at 2.8 s. Clips are
// looked up after each wait, because an object may have gone meanwhile.
engine::Routine StartMenuPage::Entrance() {
    co_await engine::WaitSeconds(FirstStepSeconds);
    if (engine::ClipPlayer* title = TitleAnimation.Get()) title->Play();
    for (const auto& clip : FirstAnimations)
        if (clip) clip->Play();
    co_await engine::WaitSeconds(SecondStepSeconds);
    for (const auto& clip : SecondAnimations)
        if (clip) clip->Play();
    if (engine::ClipPlayer* play = PlayButtonAnimation.Get()) play->Play();
    // ShowMoreGamesWidget skips the callback for a panel that is already open, so the flag set by
    // an earlier tap on the tab is not flipped back.
    for (MoreGamesWidget* panel : Panels())
        panel->ShowMoreGamesWidget(PanelOpenDelaySeconds,
                                   [this] { _getAppButtonShowed = !_getAppButtonShowed; });
    co_await engine::WaitSeconds(PlayButtonIdleSeconds);
    if (engine::ClipPlayer* play = PlayButtonAnimation.Get()) play->Play(PlayButtonIdleClip);
}

void StartMenuPage::StartRandomAnimations(double intervalSeconds) {
    _animationsTick.Release();
    if (orvanta::DispatcherTimer* old = _animationsTimer.Get()) {
        old->Stop();
        GetScene().Destroy(*old);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(intervalSeconds);
    timer.IsLooped = true;
    _animationsTick = timer.Tick.Subscribe(
        [this](orvanta::DispatcherTimer*, const engine::EventArgs&) { OnAnimationsTick(); });
    _animationsTimer = timer;
    timer.Begin();
}

// A tick with no tap since the last one plays a random character. After a tap nothing is played:
// the marks are cleared and the timer is replaced by a 7 s one, which keeps that pace until the
// next visit. A tap at 2 s is noticed by the tick at 3 s, so the next pick comes at 10 s.
void StartMenuPage::OnAnimationsTick() {
    std::vector<AnimationController*> characters;
    for (const auto& c : ItemsAnimations)
        if (c) characters.push_back(c.Get());
    if (characters.empty()) return;
    const bool tapped = std::any_of(characters.begin(), characters.end(),
                                    [](AnimationController* c) { return c->Clicked; });
    if (!tapped) {
        const auto at = static_cast<std::size_t>(
            GetScene().GetRandom().Range(0, static_cast<int>(characters.size())));
        characters[at]->PlayAnimation();
        return;
    }
    if (orvanta::DispatcherTimer* timer = _animationsTimer.Get()) timer->Stop();
    // Without this the marks would stay, and the next tick would count the same tap again.
    for (AnimationController* c : characters)
        c->Restart();
    StartRandomAnimations(AnimationsIntervalAfterTapSeconds);
}

void StartMenuPage::OnNavigatedFrom() {
    // Matches the panel, which closes itself when it is disabled; a flag left true would make the
    // first tap on the next visit close a closed panel.
    _getAppButtonShowed = false;
    if (std::shared_ptr<MediaPlayer> player = _mediaPlayer.lock()) player->StopAllSounds();
    PageBase::OnNavigatedFrom();
}

} // namespace game
