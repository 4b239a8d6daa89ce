#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <vector>

namespace game {

class LevelSelectionPage;
class PlimoShopPage;
class SortingPageBase;
class StartMenuPage;

// Plays as a child who always obeys the hand: on a sorting page with an item to place, it
// asks the page's drag hint what it would show, then drags that with real finger events
// (press, several frames of movement, release) and waits for the page to settle. In tap mode
// it taps the item and then the target instead, never moving a finger while it is down. On the
// level map it waits for the tapping hand and taps where it taps; on the start menu it taps play,
// once the play button has popped in. While a popup is open it waits for the popup to close.
// With coins enough for a gift it taps the map's coins widget, buys in the mascot shop what it
// can afford, closes each gift's popup after a look and goes back to the map.
// It reads nothing but the hints, so a wrong hint makes it fail.
class AutoPlayer final : public engine::Component {
public:
    static constexpr int Finger = 0;
    int MoveFrames = 20;        // frames of movement between press and release
    int LiftedFrames = 36; // tap mode: frames between the tap that lifts and the one that places
    double SettleSeconds = 1.0; // after a release, before the next look at the hint
    double MapSettleSeconds = 3.0; // after a tap on the map
    double GiftLookSeconds = 2.5;  // a bought gift's popup stays this long
    int DragsMade() const { return _drags; }
    int TapPlacementsMade() const { return _tapPlacements; }
    int MapTapsMade() const { return _mapTaps; }

    // Appends the events planned for the coming frame; the frame loop calls it before each step.
    void Feed(std::vector<engine::InputEvent>& events);

protected:
    void Update() override;

private:
    SortingPageBase* ActiveSortingPage() const;
    bool PlanDragFromHint(SortingPageBase& page);
    void PlanTapFromMapHint(LevelSelectionPage& map);
    bool PlanPlayTap(StartMenuPage& page);
    bool PlanShopVisit(LevelSelectionPage& map);
    void PlanShopping(PlimoShopPage& shop);
    void PlanTap(engine::Vector2 at);
    engine::Vector2 ScreenPoint(const engine::Vector3& world) const;

    // One entry per coming frame: the events of that frame.
    std::deque<std::vector<engine::InputEvent>> _plan;
    double _waitUntil = 0;
    int _drags = 0;
    int _tapPlacements = 0;
    int _mapTaps = 0;
    double _giftShownAt = -1;
};

} // namespace game
