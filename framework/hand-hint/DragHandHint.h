#pragma once

#include "engine/core/Event.h"
#include "framework/hand-hint/HandHintBase.h"

#include <functional>
#include <string>

namespace orvanta {

// The hand presses on an object, drags a carried copy of it to the target and lets go. With
// TapToPlace it taps the object instead, moves alone to the target and taps there, and the
// copy then glides after it.
class DragHandHint : public HandHintBase {
public:
    bool TapToPlace = false;
    float TapGlideSeconds = 0.4f; // the copy's glide to the tapped target
    engine::Ref<engine::Transform> ObjectToMove;
    float MovingTimeSeconds = 1;
    engine::Ref<engine::SceneObject> TargetObject;
    engine::Vector2 TargetPosition{};
    float MovingBackTimeSeconds = 0;
    bool NeedMoveObjectBack = true;
    engine::Vector2 AttachPointOffset{};

    void SetUnpressed(std::function<void()> action) { _unpressed = std::move(action); }
    void SetOnpressed(std::function<void()> action) { _onpressed = std::move(action); }
    void SetStopped(std::function<void()> action) { _stopped = std::move(action); }

    void Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
              engine::Transform* objectToMove, bool needMoveBack, float movingBackTime,
              engine::Vector2 attachPointOffset, bool isLocalPosition);
    void Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
              engine::Transform* objectToMove, bool needMoveBack, float movingBackTime,
              bool isLocalPosition);
    void Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
              engine::Transform* objectToMove, bool isLocalPosition);

    void Play() override;
    void Stop() override;

    static constexpr const char* PressTrigger = "Press";
    static constexpr const char* UnpressTrigger = "Unpress";
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* TapItemTrigger = "TapItem";
    static constexpr const char* TapTargetTrigger = "TapTarget";

protected:
    virtual void OnPressed();
    virtual void OnUnpressed();
    virtual void OnStopped();
    void Update() override;
    void OnClipEvent(const std::string& name) override;

private:
    void StartMove();
    void MoveObjectBack();
    void StartTapMove();
    void GlideObjectToTarget();

    engine::Ref<engine::SceneObject> _targetObject;
    std::function<void()> _unpressed;
    std::function<void()> _onpressed;
    std::function<void()> _stopped;
};

} // namespace orvanta
