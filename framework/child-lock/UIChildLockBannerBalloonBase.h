#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/child-lock/UIChildLockBannerBase.h"

namespace engine {
class Transform;
}

namespace orvanta {

class DispatcherTimer;
class Storyboard;

// The countdown balloon: counts 3, 2, 1 while the button is held, swells the button, and
// after the finger lets go waits MillisecondsBeforeHide, then fades out and removes itself.
class UIChildLockBannerBalloonBase : public UIChildLockBannerBase {
public:
    engine::Ref<engine::Transform> Background;     // carries the tail
    engine::Vector2 DefaultLocalScale{0.7f, 0.7f}; // on a screen of DefaultScreenSize
    engine::Vector2 DefaultScreenSize{960, 540};
    int MillisecondsBeforeHide = 2000;
    engine::Ref<engine::Transform> Text; // the countdown group

    void Show(UIButtonLockableBase& button) override;
    void Reattach(UIButtonLockableBase& button) override { Show(button); }
    void Restart(UIButtonLockableBase& button) override { Show(button); }
    void Finish() override;

    // The number shown now (3, 2 or 1).
    unsigned GetShownSeconds() const { return _seconds; }
    UIButtonLockableBase* GetCurrentButton() const { return _currentButton.Get(); }

    static constexpr double CountdownStepSeconds = 0.7;
    static constexpr float SwellScale = 1.15f;
    static constexpr double SwellSeconds = 0.1;

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

    virtual void Init() = 0;
    virtual void DrawBanner(UIButtonLockableBase& button) = 0;
    virtual void SetSeconds(unsigned seconds) = 0;
    virtual void SetSuffix(unsigned seconds) = 0;
    virtual void MakeRightBottom() = 0;
    virtual void MakeLeftBottom() = 0;
    virtual void MakeLeftTop() = 0;
    virtual void MakeRightTop() = 0;
    virtual void CreateHideAnimation() = 0;

    engine::Ref<Storyboard> _hideStoryboard;
    engine::Ref<Storyboard> _scalingStoryboard;
    engine::Ref<DispatcherTimer> _timerBeforeHide;
    engine::Ref<UIButtonLockableBase> _currentButton;
    engine::Vector3 _initScaleOfButton{1, 1, 1};
    engine::Ref<DispatcherTimer> _countdownTimer;

private:
    void ShowCount(unsigned seconds);
    void ScaleButton(float from, float to);
    void DropCountdown();
    unsigned _seconds = 3;
    engine::Subscription _countdownTick;
};

} // namespace orvanta
