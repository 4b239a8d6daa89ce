#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/popup/SimpleImagePopUp.h"

#include <functional>

namespace orvanta {
class DispatcherTimer;
class Scaler;
class Storyboard;
} // namespace orvanta

namespace game {

// A simple image popup that pops in with an elastic scale instead of sliding: its card
// (PopUpWidget) stays hidden for 0.1 s, then grows from 0 to the scale of Scaler in 0.9 s with
// "pop_up_in"; closing shrinks it to 0 in 0.25 s. The veil is not animated.
class CustomImagePopup : public orvanta::SimpleImagePopUp {
public:
    static constexpr double ShowDelaySeconds = 0.1;
    static constexpr double PopInSeconds = 0.9;
    static constexpr double ShrinkSeconds = 0.25;
    static constexpr const char* PopInSound = "pop_up_in";

    // Its scaled size's x is the card's full scale (1 without one).
    engine::Ref<orvanta::Scaler> Scaler;

    // Disables the buttons, shrinks the card, then runs onComplete (once; also when the popup
    // is disabled first).
    void Close(std::function<void()> onComplete) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void PopIn();
    orvanta::Storyboard& ScaleCard(float from, float to, double seconds, bool elastic);
    // The shared switch is off only while this popup waits to pop in.
    void RestoreAnimateOpenClose();
    void RunPendingClose();

    engine::Ref<orvanta::DispatcherTimer> _showTimer;
    engine::Subscription _showTick;
    engine::Ref<orvanta::Storyboard> _scaleStoryboard;
    std::function<void()> _onClosed;
    float _scale = 1;
    bool _holdsAnimateOpenClose = false;
};

} // namespace game
