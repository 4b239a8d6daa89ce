#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Vector2.h"

namespace orvanta {
class DispatcherTimer;
class TapHandHint;
} // namespace orvanta

namespace game {

// The level map's hint: while the child does nothing, every 7 s the hand rises 100 units onto
// the open level's icon and taps it.
class TapHintController : public engine::Component {
public:
    static constexpr double RepeatSeconds = 7;
    engine::Vector2 TargetPosition{};
    engine::Ref<orvanta::TapHandHint> TapHandHint;

    void RestartHintTimer() { RestartHintTimer(engine::Seconds(RepeatSeconds)); }
    void StopHint();
    void StopHintTimer();

private:
    void ShowHint();
    void RestartHintTimer(engine::TimeSpan timeSpan);

    engine::Ref<orvanta::DispatcherTimer> _hintTimer;
    engine::Subscription _hintTick;
};

} // namespace game
