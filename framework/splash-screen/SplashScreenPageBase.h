#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"

namespace orvanta {

class DispatcherTimer;

// The cover shown while the application starts: it stays TimeToShowSeconds, fades out over
// TimeToDissolutionSeconds and destroys itself. The app counts as started when the fade begins.
class SplashScreenPageBase : public engine::Component {
public:
    float TimeToShowSeconds = 3.5f;
    float TimeToDissolutionSeconds = 0.3f;
    engine::Event<float> AnimationTick; // the fade's value, from 1 down to 0
    engine::Event<> StartHideEvent;
    engine::Event<> FinishHideEvent;

    virtual void OnStartHideEvent() { StartHideEvent.Invoke(); }
    virtual void OnFinishHideEvent() { FinishHideEvent.Invoke(); }
    virtual void StartHide();
    virtual void StartHide(engine::TimeSpan timeToShow);
    virtual void FinalizeSpalsh();

private:
    engine::Ref<DispatcherTimer> _showTimer;
    bool _fading = false;
};

} // namespace orvanta
