#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Transform;
}

namespace orvanta {

class Storyboard;

// A dialog over a page. It slides in from above while its veil fades in, and slides out
// when closed; the close action runs once, when the slide ends or when the popup is disabled
// first. The popup kinds (text, input, image, simple image) derive from this.
class PopUpBase : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.6f;

    // Popups slide in and out; the game's own popups turn it off while they run their own
    // animation.
    static bool AnimateOpenClose() { return _animateOpenClose; }
    static void SetAnimateOpenClose(bool animate) { _animateOpenClose = animate; }

    float MaxAlphaForGrayBackground = 0.5f;
    // Raised when the popup is destroyed.
    engine::Event<> ClosedEvent;
    // The open progress (0 to 1) while opening, the remaining progress (1 to 0) while closing.
    engine::Event<float> EnableDisableAnimationTick;

    virtual void OnClosedEvent() { ClosedEvent.Invoke(); }
    // The transform that slides; null when nothing slides.
    virtual engine::Transform* GetObjectForOpenCloseAnimation() = 0;
    // Slides out (buttons disabled) and then runs onComplete; at once without animation.
    virtual void Close(std::function<void()> onComplete);
    virtual void DisableTouches() {}

protected:
    // The creation step: kinds subscribe their veil to the progress first, then call this.
    void Awake() override;
    virtual engine::Routine AnimateOpenRoutine();
    void Start() override {}
    void Update() override {}
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class EntryPointBase;
    static void ResetAnimateOpenClose() { _animateOpenClose = true; }
    void RunPendingClose();
    Storyboard& Slide(float fromY, float toY, bool opening);

    static inline bool _animateOpenClose = true;
    std::function<void()> _onPopupDestroy;
    bool _closing = false; // a close started: the opening must not start or go on
    engine::Ref<Storyboard> _slide;
};

} // namespace orvanta
