#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace orvanta {
class DispatcherTimer;
class DragHandHint;
} // namespace orvanta

namespace game {

class ItemBase;

// When the hand drags an item to its target on a sorting page: after a start delay, then
// every interval while the child does nothing; any pick cancels the pending hint. In tap
// mode the hand taps the item and then its target instead.
class DragHintController : public engine::Component {
public:
    engine::Ref<orvanta::DragHandHint> DragHandHint;
    int HintRepeatTimeDefault = 7;
    int HintRepeatTimeNext = 12;
    std::function<void()> ShowHint;
    // Runs just before ShowHint, so the page can clear the way (put a lifted item back).
    std::function<void()> BeforeShowHint;
    engine::Ref<ItemBase> HandHintObj;

    void ResetHintInterval() { _hintInterval = HintRepeatTimeDefault; }
    void ChangeHintInterval();
    void RestartHintTimer(engine::TimeSpan timeSpan);
    void RestartHintTimer() { RestartHintTimer(engine::Seconds(_hintInterval)); }
    void StopHint();
    void StopHintTimer();
    // The standard hint: a faded copy of `item` dragged from its start place to `targetPosition`.
    void Init(ItemBase* item, engine::Transform& parent, engine::Vector2 targetPosition,
              bool isLocalPosition);

    int GetHintInterval() const { return _hintInterval; }
    // The hand shows taps instead of a drag (on its own hand, so pages that play it get it too).
    void SetTapToPlace(bool tapToPlace);
    bool IsTapToPlace() const { return _tapToPlace; }

protected:
    void OnDisable() override;

private:
    int _hintInterval = 0;
    bool _tapToPlace = false;
    engine::Ref<orvanta::DispatcherTimer> _hintTimer;
    engine::Subscription _hintTick;
    engine::Subscription _fadeTick;
    engine::Subscription _fadeCompleted;
};

} // namespace game
