#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
} // namespace orvanta

namespace game::tower {

// Now and then (every 5 to 9 s) a comet streaks across the sky at a random place.
class CometController : public engine::Component {
public:
    static constexpr const char* Animation = "comet";
    static constexpr int MinSeconds = 5;
    static constexpr int MaxSecondsExclusive = 10;
    static constexpr int MinX = -1000;
    static constexpr int MaxXExclusive = 500;

    engine::Ref<engine::Transform> Comet;
    engine::Ref<engine::SkeletonAnimation> SkeletonComet;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleNext();
    void Fly();

    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Subscription _tick;
    engine::Subscription _completed;
};

} // namespace game::tower
