#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels-map/CustomImagePopup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class ClipPlayer;
class SceneObject;
class SkeletonAnimation;
class UILabel;
class UIProgressBar;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class UIButtonSimple;
} // namespace orvanta

namespace game {

class OptionsProvider;

// Plimo's hats. Opened while a hat waits, it shows a gift box that opens by itself after 3 s
// or at a tap: Plimo jumps out in the new hat, the bar toward the next hat fills in a second
// later, and the popup closes itself 5 s after the unlock. Opened at other times it shows
// Plimo in the current hat and the progress so far.
class HatsPopup final : public CustomImagePopup {
public:
    static constexpr const char* BoxIdleAnimation = "new_hat_box_idle";
    static constexpr const char* NewHatAnimation = "new_hat";
    static constexpr const char* IdleAnimation = "new_hat_idle";
    static constexpr const char* ProgressFormat = "{0} / {1}";
    static constexpr double BoxOpenSeconds = 3;
    static constexpr double BarDelaySeconds = 1;
    static constexpr double AutoCloseSeconds = 5;

    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<engine::BoxCollider> SkeletonCollider;
    engine::Ref<orvanta::UIButtonSimple> SkeletonButton;
    engine::Ref<engine::UILabel> ProgressLabel;
    engine::Ref<engine::UILabel> ProgressLabelMask;
    // The bar's object is "the bar": it is hidden until the progress is shown.
    engine::Ref<engine::UIProgressBar> ProgressBar;
    engine::Ref<engine::ClipPlayer> ProgressBarAnimation;
    engine::Ref<engine::SceneObject> SmallBox;

    // Reads the hats from the options; onNewHatUnlock runs when a waiting hat is unlocked.
    void Init(std::shared_ptr<OptionsProvider> optionsProvider, std::function<void()> onNewHatUnlock);

    // "{0} / {1}" filled with the two numbers.
    static std::string FormatProgress(int current, int target);
    // "default" for no hat, else the hat's number.
    static std::string SkinName(int hatIndex);

private:
    void UnlockNewHat();
    void ShowNewHat();
    void OnNewHatShown();
    void SetProgress(int current, int target, bool animate);
    void ShowProgressBar();
    void AutoClose();
    void PlayIdle();
    // A one-shot timer and its handler. Each delay has its own, so the bar's delay does not
    // cancel the close.
    struct Delay {
        engine::Ref<orvanta::DispatcherTimer> timer;
        engine::Subscription tick;
    };
    // Replaces what the delay was waiting for.
    void StartTimer(Delay& delay, double seconds, std::function<void()> action);

    std::shared_ptr<OptionsProvider> _optionsProvider;
    std::function<void()> _onNewHatUnlock;
    Delay _timer;    // the box's wait, then the close
    Delay _barTimer; // the bar's delay
    engine::Subscription _skeletonClick;
    engine::Subscription _newHatCompleted;
    int _hatIndex = 0;
    int _needToNextHat = 0;
    bool _showNewHat = false;
    bool _newHatUnlocked = false;
};

} // namespace game
