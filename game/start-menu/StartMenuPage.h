#pragma once

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/pages/PageBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class SceneObject;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class NativePluginFactory;
class UIButtonLockable;
class UIButtonNavigateTo;
class UIButtonSimple;
class UIButtonSimpleBase;
} // namespace orvanta

namespace game {

class AnimationController;
class MediaPlayer;
class MoreGamesWidget;
class OptionsProvider;

// The first page: the title, the play button, the characters the child can tap, the clouds,
// the music and sound switches and, for the grown-ups, the rate button and the panel of the
// maker's other apps. Its first visit plays an entrance; after that the characters play at
// random every few seconds.
class StartMenuPage final : public orvanta::PageBase {
public:
    static constexpr const char* PlayButtonIdleClip = "menu_play_button_idle";
    static constexpr double FirstStepSeconds = 1.0;
    static constexpr double SecondStepSeconds = 0.3;
    static constexpr double PlayButtonIdleSeconds = 1.5;
    static constexpr float PanelOpenDelaySeconds = 0.5f;
    static constexpr double PlayButtonIdleAfterVisitSeconds = 5.0;
    static constexpr double AnimationsIntervalSeconds = 3.0;
    static constexpr double AnimationsIntervalAfterTapSeconds = 7.0;
    static constexpr long long PanelAfterFirstLaunchSeconds = 3 * 60 * 60;

    engine::Ref<MoreGamesWidget> GetAppButton;
    engine::Ref<MoreGamesWidget> GetAppButtonIOS; // driven together with the first, may be empty
    engine::Ref<orvanta::UIButtonLockable> RateUsButton;
    // The gear that opens the grown-ups' page after a hold.
    engine::Ref<orvanta::UIButtonNavigateTo> GrownUpsButton;
    engine::Ref<orvanta::UIButtonSimple> ToggleSoundButton; // carries a UIImageButtonSimple
    engine::Ref<orvanta::UIButtonSimple> ToggleMusicButton; // carries a UIImageButtonSimple
    std::vector<engine::Ref<engine::SceneObject>> ExternalLinks;
    std::shared_ptr<const engine::Prefab> RateUsTemplate;
    std::vector<engine::Ref<engine::ClipPlayer>> FirstAnimations;
    std::vector<engine::Ref<engine::ClipPlayer>> SecondAnimations;
    engine::Ref<engine::ClipPlayer> TitleAnimation;
    engine::Ref<engine::ClipPlayer> PlayButtonAnimation;
    std::vector<engine::Ref<AnimationController>> ItemsAnimations;
    engine::Ref<engine::SceneObject> Clouds;

    StartMenuPage();
    ~StartMenuPage() override;

    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    void OnNavigatedFrom() override;

    // The sprite names of a switch ("music" or "sound") in a state.
    static std::string NormalSpriteName(const std::string& name, bool on);
    static std::string PressedSpriteName(const std::string& name, bool on);

private:
    bool MenuBusy() const;
    void InitButtons();
    void UpdateSwitch(orvanta::UIButtonSimple* button, const std::string& name, bool on);
    void ToggleMusic();
    void ToggleSound();
    void PanelClick();
    void ScreenClick();
    void ShowRateUsPopUp();
    void RateThisApp();
    bool PanelMayShow();
    void StartRandomAnimations(double intervalSeconds);
    void OnAnimationsTick();
    void StartPlayButtonTimer();
    engine::Routine Entrance();
    std::vector<MoreGamesWidget*> Panels() const;

    std::shared_ptr<OptionsProvider> _optionsProvider;
    std::weak_ptr<MediaPlayer> _mediaPlayer;
    bool _initialised = false; // the first visit's set-up is done
    bool _getAppButtonShowed = false;
    bool _firstStart = true;
    bool _menuBusy = false;
    engine::Ref<orvanta::DispatcherTimer> _playButtonTimer;
    engine::Ref<orvanta::DispatcherTimer> _animationsTimer;
    std::vector<engine::Subscription> _buttons;
    std::vector<engine::Subscription> _popUp;
    engine::Subscription _playButtonTick;
    engine::Subscription _animationsTick;
    std::unique_ptr<orvanta::NativePluginFactory>
        _nativePluginFactory; // the bridge, made on first use
};

} // namespace game
