/*
 * Decides whether a dropped toy belongs in a box and carries an accepted toy into a slot. Init
 * sets the centre that Check measures from, so it has to run before toys are dropped. Snap then
 * makes the toy a child of the box, claims a slot and starts two things side by side: a storyboard
 * for the flight and a timer for the landing. Claimed slots stay in _disablePositions for as long
 * as the box lives.
 */
#include "game/pages/toys/Box.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/CubicEase.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/pages/toys/Toy.h"

#include <algorithm>
#include <memory>

namespace game {

using engine::Vector2;

void Box::Init(Vector2 position) {
    Position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
}

// The bounds are exclusive. A box at (0, -330) accepts x between -300 and 300 and y between -580
// and -30. Zones may overlap, as in a row spaced 510 apart with zones 600 wide, and then the
// colour decides.
bool Box::Check(Vector2 position, ToysPage::Color color) const {
    return Position.x - ZoneHalfWidth < position.x && position.x < Position.x + ZoneHalfWidth &&
           Position.y - ZoneBelow < position.y && position.y < Position.y + ZoneBelow + 50 &&
           color == Color;
}

namespace {

std::unique_ptr<orvanta::CubicEase> Cubic(orvanta::EasingMode mode) {
    auto ease = std::make_unique<orvanta::CubicEase>();
    ease->SetEasingMode(mode);
    return ease;
}

} // namespace

void Box::Snap(Toy& item, const std::vector<Vector2>& positions, int depth) {
    item.IsSnap = true;
    // The parent changes before the rotation is set and the start position is read, since the
    // slots and RiseTo are in the box's frame.
    item.GetTransform().SetParent(&GetTransform(), true);

    // Exact comparison works because claimed slots are copies of entries from the same list.
    const auto free = std::find_if(positions.begin(), positions.end(), [this](Vector2 p) {
        return std::find(_disablePositions.begin(), _disablePositions.end(), p) ==
               _disablePositions.end();
    });
    // With an empty list this value-initialised slot is the one used.
    Vector2 slot{};
    if (free != positions.end()) {
        slot = *free;
    } else {
        // More toys than slots: the toy shares the last slot rather than staying outside.
        GetScene().GetLog().Error("Box has no free slot left; the toy shares the last one",
                                  GetName());
        if (!positions.empty()) slot = positions.back();
    }
    // A shared slot is recorded again, so the list grows by one for each toy taken in.
    _disablePositions.push_back(slot);

    item.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(item.TargetRotation)});

    // Over the rim and down into the slot: x glides the whole time, y rises then falls.
    if (_storyboard) _storyboard->Stop();
    auto& storyboard = item.GetSceneObject().AddComponent<orvanta::Storyboard>();
    const engine::Vector3 from = item.GetTransform().GetLocalPosition();
    // The callbacks hold a Ref and test it, as the toy may be destroyed while the animation still
    // ticks.
    engine::Ref<engine::Transform> toy(item.GetTransform());
    const auto t1 = engine::Milliseconds(ArcMilliseconds);

    auto& x = storyboard.Add<orvanta::DoubleAnimation>();
    x.From = from.x;
    x.To = slot.x;
    // x takes 600 ms, as long as the rise and the fall of 300 ms each together.
    x.Duration = t1 + t1;
    x.Tick.Add([toy](const orvanta::SimpleAnimationBase::Value& v) {
        if (!toy) return;
        engine::Vector3 p = toy->GetLocalPosition();
        p.x = std::get<float>(v);
        toy->SetLocalPosition(p);
    });
    // Only y is replaced and the current x is read back, so this setter and the x animation do not
    // undo each other.
    auto setY = [toy](const orvanta::SimpleAnimationBase::Value& v) {
        if (!toy) return;
        engine::Vector3 p = toy->GetLocalPosition();
        p.y = std::get<float>(v);
        toy->SetLocalPosition(p);
    };
    auto& rise = storyboard.Add<orvanta::DoubleAnimation>();
    rise.From = from.y;
    rise.To = RiseTo;
    rise.Duration = t1;
    // Easing out slows the toy towards the top, and easing in speeds it up from there, so the two
    // halves join smoothly.
    rise.SetEasingFunction(Cubic(orvanta::EasingMode::EaseOut));
    rise.Tick.Add(setY);
    auto& fall = storyboard.Add<orvanta::DoubleAnimation>();
    fall.From = RiseTo;
    fall.To = slot.y;
    fall.Duration = t1;
    fall.BeginTime = -t1; // starts as the rise ends
    fall.SetEasingFunction(Cubic(orvanta::EasingMode::EaseIn));
    fall.Tick.Add(setY);
    _storyboard = storyboard;
    storyboard.Begin();

    // Before the toy lands it settles and sinks behind the box's front.
    if (_dispatcherTimer) {
        _dispatcherTimer->Stop();
        GetScene().Destroy(*_dispatcherTimer);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    // 300 * 8 / 5 gives 480 ms, which is 120 ms before the 600 ms flight ends.
    timer.Interval = engine::Milliseconds(ArcMilliseconds * 8 / 5);
    engine::Ref<Toy> landing(item);
    timer.Tick.Add([landing, slot, depth](orvanta::DispatcherTimer*, const engine::EventArgs&) {
        Toy* toy = landing.Get();
        if (!toy) return;
        toy->Zoom(1.2f, 1.0f, true, 6.0f, orvanta::EasingMode::EaseOut);
        toy->SnapOnTargetPosition(slot, 0, depth, false, false, [landing] {
            if (landing && landing->ShowParticle) landing->ShowParticle(landing->GetTransform());
        });
    });
    _dispatcherTimer = timer;
    timer.Begin();
}

} // namespace game
