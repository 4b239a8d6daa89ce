#pragma once

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "framework/hand-hint/HandHintBase.h"

namespace orvanta {

// The hand appears at a start place, moves onto the target and taps it.
class TapHandHint : public HandHintBase {
public:
    float MovingTimeSeconds = 0.5f;
    engine::Ref<engine::SceneObject> TargetObject;
    engine::Vector2 TargetPosition{};

    void Init(engine::Vector2 from, engine::Vector2 to, engine::TimeSpan movingTime,
              bool isLocalPosition);
    void Play() override;
    void Stop() override;

protected:
    void Update() override;
    void OnClipEvent(const std::string& name) override;

private:
    void Move();

    engine::Ref<engine::SceneObject> _targetObject;
};

} // namespace orvanta
