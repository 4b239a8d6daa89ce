/*
 * Shows one set of holes in the hull, tells whether a dropped shape lies over a matching hole, and
 * plays the dive that ends a level. Init picks the hole list that Check and
 * GetTargetPositionByShape search, so it has to run before either. MoveDown chains a screw ramp, a
 * timer and a dive, and the ramp and the dive take turns in the same storyboard reference.
 * StopMoving clears that chain both before a new dive and when the object is disabled.
 */
#include "game/pages/submarine/Submarine.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"
#include "framework/pages/DispatcherTimer.h"
#include "game/pages/submarine/Shape.h"
#include "game/pages/submarine/SubmarineShape.h"

#include <string>
#include <variant>

namespace game::submarine {

using engine::Vector2;
using engine::Vector3;

void Submarine::Init(int currentShapes) {
    if (currentShapes < 0 || currentShapes > 2) {
        GetScene().GetLog().Error("Submarine has no hole set " + std::to_string(currentShapes) +
                                      "; showing the first",
                                  GetName());
        currentShapes = 0;
    }
    _currentShapesList.clear();
    // Each set is hidden first, so a second Init at another difficulty leaves just one set
    // showing.
    for (const engine::Ref<engine::SceneObject>& set : ShapesLevels)
        if (set) set->SetActive(false);
    const auto index = static_cast<std::size_t>(currentShapes);
    if (index < ShapesLevels.size() && ShapesLevels[index]) ShapesLevels[index]->SetActive(true);
    _currentShapesList = currentShapes == 0 ? EasyShapes : currentShapes == 1 ? MediumShapes : HardShapes;
}

bool Submarine::Check(const Shape& item) {
    const Vector3 p = item.GetTransform().GetLocalPosition();
    // The shape's position is in the shapes' frame and the holes' in the submarine's, 350 to the
    // left. A shape at x -320 becomes 30, right over a hole at x 30.
    const float x = p.x + SubmarineContainerShiftX;
    for (const engine::Ref<SubmarineShape>& ref : _currentShapesList) {
        const SubmarineShape* hole = ref.Get();
        if (!hole) continue;
        const Vector3 h = hole->GetTransform().GetLocalPosition();
        // The window is 460 wide while built-in neighbours stand 220 apart, so a shape can lie
        // within reach of several holes, and the kind decides. A miss leaves TargetShape as it
        // was, so read it only after true.
        if (h.y - HalfHeight < p.y && p.y < h.y + HalfHeight && h.x - HalfWidth < x && x < h.x + HalfWidth &&
            hole->Shape == item.ShapeType) {
            TargetShape = ref;
            return true;
        }
    }
    return false;
}

Vector2 Submarine::GetTargetPositionByShape(int shapeType) const {
    for (const engine::Ref<SubmarineShape>& hole : _currentShapesList)
        if (hole && static_cast<int>(hole->Shape) == shapeType) return hole->GetCenterPosition();
    return {};
}

void Submarine::StopMoving() {
    if (_storyboard) _storyboard->Stop();
    _storyboard.Reset();
    _spin = {};
    _step = {};
    _dived = {};
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    _timer.Reset();
    _tick = {};
}

// Starts the spin clip at time scale 0 and ramps it to 1 over two seconds. With no screw there is
// no ramp, and MoveDown's timer still brings on the dive.
void Submarine::MoveScrew() {
    if (_storyboard) _storyboard->Stop();
    _storyboard.Reset();
    if (!Screw) return;
    Screw->ClearTracks();
    Screw->SetAnimation(ScrewTrack, SpinAnimation, true);
    Screw->TimeScale = 0;
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& ramp = storyboard.Add<orvanta::DoubleAnimation>();
    ramp.From = 0.0f;
    ramp.To = 1.0f;
    ramp.Duration = engine::Seconds(ScrewSpinUpSeconds);
    // The handler holds a Ref, so a tick that comes after the screw is gone does nothing.
    engine::Ref<engine::SkeletonAnimation> screw = Screw;
    _spin = ramp.Tick.Subscribe([screw](const orvanta::SimpleAnimationBase::Value& v) {
        if (screw) screw->TimeScale = std::get<float>(v);
    });
    _storyboard = storyboard;
    storyboard.Begin();
}

void Submarine::MoveDown(float startDuration, std::function<void()> action) {
    // Clearing the old chain first makes a second call restart the dive instead of running two at
    // once.
    StopMoving();
    MoveScrew();
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = engine::Seconds(startDuration);
    _tick = timer.Tick.Subscribe([this, action = std::move(action)](orvanta::DispatcherTimer*,
                                                                    const engine::EventArgs&) {
        if (_timer) {
            _timer->Stop();
            GetScene().Destroy(*_timer);
        }
        _timer.Reset();
        // The screw keeps its speed: the ramp's storyboard has finished by now, or is replaced.
        auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
        auto& dive = storyboard.Add<orvanta::Vector2Animation>();
        // The start is read when the timer fires, so the dive leaves from wherever the submarine
        // stands then.
        const Vector3 p = GetTransform().GetLocalPosition();
        dive.From = {p.x, p.y};
        dive.To = DiveTo;
        dive.Duration = engine::Seconds(DiveSeconds);
        engine::Ref<engine::Transform> transform(GetTransform());
        _step = dive.Tick.Subscribe([transform](const orvanta::SimpleAnimationBase::Value& v) {
            const Vector2 at = std::get<Vector2>(v);
            if (transform) transform->SetLocalPosition({at.x, at.y, 0});
        });
        _dived = storyboard.Completed.Subscribe([this, action](orvanta::Storyboard*, const engine::EventArgs&) {
            // The reference is dropped before the action runs, so an action that disables the
            // submarine finds no storyboard left to stop.
            _storyboard.Reset();
            if (action) action();
        });
        // A startDuration under two seconds gets here while the ramp still runs, so the ramp is
        // stopped and the screw set to full speed by hand.
        if (_storyboard) _storyboard->Stop();
        if (Screw) Screw->TimeScale = 1;
        _storyboard = storyboard;
        storyboard.Begin();
    });
    _timer = timer;
    timer.Begin();
}

void Submarine::SetScrewIdle() {
    if (!Screw) return;
    Screw->ClearTracks();
    // A visit cut off while the screw spun up would leave it frozen.
    Screw->TimeScale = 1;
    Screw->SetAnimation(ScrewTrack, IdleAnimation, true);
}

void Submarine::OnEnable() {
    // A finished dive leaves the submarine at DiveTo, so each new visit puts it back at its
    // frame's origin.
    GetTransform().SetLocalPosition({0, 0, 0});
    if (Screw && !Screw->GetCurrent(ScrewTrack)) SetScrewIdle();
}

void Submarine::OnDisable() {
    TargetShape.Reset();
    // The ramp has to stop before the screw goes idle, or a later tick could overwrite the time
    // scale set there.
    StopMoving();
    SetScrewIdle();
}

} // namespace game::submarine
