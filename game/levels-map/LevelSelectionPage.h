#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/pages/PageBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Prefab;
class SkeletonAnimation;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class SimpleImagePopUpBase;
class UIButtonSimple;
} // namespace orvanta

namespace game {

class Application;
class CoinsWidget;
class LevelIcon;
class MapController;
class MediaPlayer;
class OptionsProvider;
class TapHintController;

// The level map: the icons by the stored progress, the rewards of a level just finished (star,
// flying coin, the next icon unlocking), the hats popup when a hat is due, the hand on the next
// open level, and a tapped level's opening (tap burst, scroll, the mascot's flight).
class LevelSelectionPage final : public orvanta::PageBase {
public:
    static constexpr double HatsPopupInitDelay = 0.2;
    static constexpr double OpenLevelDelay = 1.0; // after the mascot has landed

    engine::Ref<game::MapController> MapController;
    engine::Ref<game::CoinsWidget> CoinsWidget;
    engine::Ref<game::TapHintController> TapHintController;
    std::shared_ptr<const engine::Prefab> HatsPopupTemplate;
    engine::Ref<orvanta::UIButtonSimple> HatsButton;
    std::vector<engine::Ref<LevelIcon>> LevelsButtons;
    engine::Ref<engine::SkeletonAnimation> TapAnim;

    void OnNavigatedToCompleted() override;
    void OnNavigatedFrom() override;

    bool IsPopupOpen() const { return _popupOpen; }
    // The icon the hand points at: the next level to open (-1 once there is none).
    int HintLevel() const;

protected:
    void Start() override;
    void Update() override;

private:
    void TakeServices();
    void SetIconsStates();
    void CheckNewLevel();
    void CheckHats();
    void OpenHatsPopup();
    engine::Routine HatsPopupRoutine(engine::Ref<orvanta::SimpleImagePopUpBase> popup);
    void OnNewHatUnlock();
    void ShowHint();
    void OnLevelTap(int index);
    void RunTapAction();
    LevelIcon* Icon(int index) const;
    void Play(const char* sound);

    engine::Ref<Application> _application;
    std::shared_ptr<OptionsProvider> _optionsProvider;
    std::shared_ptr<MediaPlayer> _mediaPlayer;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    int _prevIndex = 0;
    std::function<void()> _tapAction;
    bool _popupOpen = false;
    bool _started = false;
    bool _iconsSet = false;
    std::vector<engine::Subscription> _buttons;
    engine::Subscription _tapDone;
    engine::Subscription _timerTick;
    engine::Subscription _popupCancel;
};

} // namespace game
