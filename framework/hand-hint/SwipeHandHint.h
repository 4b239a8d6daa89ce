#pragma once

#include "framework/hand-hint/HandHintBase.h"
#include "framework/hand-hint/SwipeDirection.h"

namespace orvanta {

// The swipe itself is in the hand's clip; the hint only mirrors or turns the hand.
class SwipeHandHint : public HandHintBase {
public:
    SwipeDirection Direction = SwipeDirection::LeftToRight;

    void Init(engine::Vector2 from, SwipeDirection direction, bool isLocalPosition);
    void Play() override;
    void Stop() override;

protected:
    void OnClipEvent(const std::string& name) override;
};

} // namespace orvanta
