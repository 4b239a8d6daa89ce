#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/toys/ToysPage.h"

#include <vector>

namespace orvanta {
class DispatcherTimer;
class Storyboard;
} // namespace orvanta

namespace game {

class Toy;

// A box of the toys page: it accepts toys of its colour dropped over it and takes them in,
// one slot after another, with an arc over its rim.
class Box : public engine::Component {
public:
    static constexpr float ZoneHalfWidth = 300;
    static constexpr float ZoneBelow = 250;
    static constexpr float ZoneAbove = 300; // the reach above also covers the toys sticking out
    static constexpr float RiseTo = 300;     // box-local height of the arc's top
    static constexpr int ArcMilliseconds = 300;

    ToysPage::Color Color = ToysPage::Color::Green;
    engine::Vector2 Position{};

    void Init(engine::Vector2 position);
    // Whether a toy of `color` let go at `position` (the items' frame) belongs in this box.
    bool Check(engine::Vector2 position, ToysPage::Color color) const;
    // Takes the toy in: the next free slot of `positions`, drawn at `depth`.
    void Snap(Toy& item, const std::vector<engine::Vector2>& positions, int depth);

    const std::vector<engine::Vector2>& GetTakenPositions() const { return _disablePositions; }

private:
    std::vector<engine::Vector2> _disablePositions;
    engine::Ref<orvanta::Storyboard> _storyboard;
    engine::Ref<orvanta::DispatcherTimer> _dispatcherTimer;
};

} // namespace game
