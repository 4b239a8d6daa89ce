#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

#include <deque>
#include <vector>

namespace game {

class SortingPageBase;
class StartMenuPage;

// Plays as a child who always obeys the hand: on a sorting page with an item to place, it
// asks the page's drag hint what it would show, then drags that with real finger events
// (press, several frames of movement, release) and waits for the page to settle. It reads
// nothing but the hint, so a wrong hint makes it fail. On the start menu it taps play, once
// the play button has popped in.
class AutoPlayer final : public engine::Component {
public:
    static constexpr int Finger = 0;
    int MoveFrames = 20;        // frames of movement between press and release
    double SettleSeconds = 1.0; // after a release, before the next look at the hint
    int DragsMade() const { return _drags; }

    // Appends the events planned for the coming frame; the frame loop calls it before each step.
    void Feed(std::vector<engine::InputEvent>& events);

protected:
    void Update() override;

private:
    SortingPageBase* ActiveSortingPage() const;
    bool PlanDragFromHint(SortingPageBase& page);
    bool PlanPlayTap(StartMenuPage& page);

    // One entry per coming frame: the events of that frame.
    std::deque<std::vector<engine::InputEvent>> _plan;
    double _waitUntil = 0;
    int _drags = 0;
};

} // namespace game
