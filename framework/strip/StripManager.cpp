/*
 * Lays items out in a row, moves the row with the finger and settles it on release. Redraw places
 * the items and subscribes to their events: drags go to ScrollIfNeed, which shifts Strip and
 * records the steps, and a release turns the mean of those steps into a glide through MoveStrip
 * and AnimateTo. With BorderControl on, FixedUpdate also watches the ends, where CheckBorders
 * enables a spring and gives the row to the physics instead of the glide. Distances to springs and
 * to the correcting point are measured in world positions, while drags and glides write Strip's
 * local position.
 */
#include "framework/strip/StripManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "framework/animations/QuarticEase.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector3Animation.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/strip/StripItemBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

namespace orvanta {

namespace {
// A smaller offset counts as a tap, which has no direction.
constexpr float Tap = 1e-6f;

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
engine::Vector3 WorldOf(const StripItemBase& item) { return item.GetTransform().GetPosition(); }
} // namespace

void StripManager::Start() { Create(); }

// The scene gives the settings after the component is made, so what the manager takes from
// them is taken at its start (or at the first Redraw, if that comes sooner).
void StripManager::Create() {
    if (_created) return;
    _created = true;
    if (Strip) _cashedRigidbody2D = Strip->GetComponent<engine::RigidBody2D>();
    const engine::Screen& screen = GetScene().GetScreen();
    const float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
    // Compares the screen's aspect with the design's: 2400 x 1200 against 1920 x 1200 gives 2 /
    // 1.6 = 1.25. With a zero size the coefficient stays 1.
    if (height > 0 && InitScreenSize.x > 0 && InitScreenSize.y > 0)
        _screenCoeff = (width / height) / (InitScreenSize.x / InitScreenSize.y);
    if (InitScreenSize.x > 0) _dragCoeff = width / InitScreenSize.x;
    _worldRightPosition = width / 2;
    // A position set before this point wins over the spring's place in the scene. Redraw later
    // uses it as a limit.
    if (!_rightSpringLocalPosition && RightSpring) {
        const engine::Vector3 p = RightSpring->GetTransform().GetLocalPosition();
        _rightSpringLocalPosition = engine::Vector2{p.x, p.y};
    }
    for (engine::SpringJoint2D* spring : {LeftSpring.Get(), RightSpring.Get()})
        if (spring && !spring->ConnectedBody) spring->ConnectedBody = _cashedRigidbody2D;
    if (!Strip) return;
    std::vector<StripItemBase*> found;
    Strip->GetComponentsInChildren(found, true);
    // Items given through AddNewItem before the start may also be children of Strip, so those
    // already listed are skipped.
    for (StripItemBase* item : found)
        if (std::none_of(_items.begin(), _items.end(), [item](const auto& r) { return r.Get() == item; }))
            AddNewItem(*item);
}

void StripManager::RemoveAllItems() {
    if (Strip) SceneObjectExtendedMethods::RemoveAllChild(*Strip);
}

void StripManager::Redraw() {
    Create();
    if (!Strip) return;
    float x = 0;
    const StripItemBase* previous = nullptr;
    for (const auto& ref : _items) {
        StripItemBase* item = ref.Get();
        if (!item) continue;
        // Neighbours stand half of each width apart, so that their edges touch: widths of 100 and
        // 60 put the second item at x = 80.
        if (previous) x += previous->Width() / 2 + item->Width() / 2;
        engine::Transform& t = item->GetTransform();
        t.SetParent(&Strip->GetTransform(), false);
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({x, 0, 0});
        previous = item;
    }
    // The old subscriptions go first; otherwise a second Redraw would make one drag move the row
    // twice.
    _itemHandlers.clear();
    for (const auto& ref : _items) {
        StripItemBase* item = ref.Get();
        if (!item) continue;
        _itemHandlers.push_back(item->DragEvent.Subscribe(
            [this](StripItemBase*, const DragEventArgs& e) { ScrollIfNeed(e.DeltaPosition); }));
        _itemHandlers.push_back(
            item->PressEvent.Subscribe([this](StripItemBase*, const PressEventArgs& e) { OnPress(e.IsDown); }));
    }
    if (AutoLayoutRightSpring && RightSpring && LeftSpring && !_items.empty() && _items.front() && _items.back()) {
        float sum = 0;
        for (const auto& ref : _items)
            if (ref) sum += ref->Width();
        // The sum less the two outer halves is the distance between the first and last items:
        // widths 100, 60 and 100 give 260 - 100 = 160, which is the last item's x in the row. The
        // right spring stands that far from the left one.
        float right = sum + LeftSpring->GetTransform().GetLocalPosition().x -
                      (_items.back()->Width() + _items.front()->Width()) / 2;
        // The stored x is an upper limit: a short row draws the spring in, a long row leaves it at
        // the stored place.
        if (_rightSpringLocalPosition && _rightSpringLocalPosition->x < right) right = _rightSpringLocalPosition->x;
        RightSpring->GetTransform().SetLocalPosition({right, Strip->GetTransform().GetLocalPosition().y, 0});
    }
}

bool StripManager::NoActualTouches() const {
    const engine::Input& input = GetScene().GetInput();
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return false;
    return !input.GetMouseButton(0);
}

void StripManager::ScrollIfNeed(const engine::Vector3& delta) {
    if (!IsManipulationsEnabled || !Strip || ScaleCoeffForDrag == 0) return;
    // A change of direction starts a new swipe.
    if (!_deltaPositions.empty() && std::signbit(_deltaPositions.front()) != std::signbit(delta.x))
        _deltaPositions.clear();
    _deltaPositions.push_back(delta.x);
    // Drops the oldest step, so a long swipe is judged by its last 50 steps.
    if (_deltaPositions.size() > QueueCapacity) _deltaPositions.pop_front();
    engine::Transform& t = Strip->GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    // The step shrinks past an end: a drag of 10 with a border coefficient of 0.5 and a scale of 2
    // moves the row by 2.5.
    p.x += delta.x * _borderSlowCoefficient / ScaleCoeffForDrag;
    t.SetLocalPosition(p);
}

void StripManager::OnPress(bool isDown) {
    if (!IsManipulationsEnabled) return;
    if (isDown) {
        // A press takes the row from both the physics and the glide, forgets the last swipe and
        // remembers the item nearest the correcting point, from which OneItemStep counts.
        SetKinematic(true);
        _deltaPositions.clear();
        StopGlide();
        _startManipulationItem = NearestItem();
        return;
    }
    // The borders are checked before the release is acted on: a row let go past an end belongs to
    // its spring, and a glide started here would work against it.
    if (BorderControl) CheckBorders();
    const bool springing = (LeftSpring && LeftSpring->IsEnabled()) || (RightSpring && RightSpring->IsEnabled());
    if (!springing) MoveStrip(ResultDragFactor());
    // Cleared after MoveStrip, because OneItemTarget reads it.
    _startManipulationItem = nullptr;
}

StripItemBase* StripManager::NearestItem() const {
    if (!AutoCorrectingPoint) return nullptr;
    const engine::Vector3 point = AutoCorrectingPoint->GetPosition();
    StripItemBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : _items) {
        StripItemBase* item = ref.Get();
        if (!item) continue;
        const float d = Distance(WorldOf(*item), point);
        // On equal distances the earlier item in the row stays.
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    return nearest;
}

float StripManager::ResultDragFactor() const {
    float average = 0;
    for (float d : _deltaPositions) average += d;
    if (!_deltaPositions.empty()) average /= static_cast<float>(_deltaPositions.size());
    const float a = std::fabs(average);
    // With the defaults and a drag coefficient of 1, a mean of 20 lies between 5 and 60 and
    // becomes 100, and -20 becomes -100; 80 stays 80, and 3 ends as 0 below. The size in a is
    // taken before the replacement, so both tests see the real swipe.
    if (MinimumOneSwipeDragFactor < a && a < MaximumOneSwipeDragFactor * _dragCoeff)
        average = std::copysign(DragFactorForOnePosition, average);
    return _screenCoeff * (a < MinimumOneSwipeDragFactor ? 0 : average);
}

void StripManager::MoveStrip(float factor) {
    if (!Strip) return;
    // At the default SenseCoefficient a factor of 100 is an offset of just 2. It acts mostly as a
    // direction; OneItemTarget or Correction supplies the real distance.
    const float offset = SenseCoefficient * factor;
    engine::Vector3 place;
    if (OneItemStep) {
        place = OneItemTarget(offset);
    } else {
        place = Strip->GetTransform().GetPosition() + engine::Vector3{offset, 0, 0};
        if (AutoCorrectPosition) place = place + Correction(offset);
    }
    AnimateTo(place);
}

engine::Vector3 StripManager::OneItemTarget(float offset) const {
    const StripItemBase* first = _items.empty() ? nullptr : _items.front().Get();
    const StripItemBase* start = _startManipulationItem.Get();
    const StripItemBase* target = nullptr;
    if (!start) {
        target = NearestItem();
    } else if (std::fabs(offset) < Tap) {
        target = start;
    } else {
        const float startX = WorldOf(*start).x;
        float best = std::numeric_limits<float>::max();
        for (const auto& ref : _items) {
            const StripItemBase* item = ref.Get();
            if (!item || item == start) continue;
            // A swipe to the left (offset below 0) takes the closest item right of the start, a
            // swipe to the right the closest one left of it. With the start at 0 and an item at
            // 100, d is -100, which suits an offset of -2.
            const float d = startX - WorldOf(*item).x;
            const bool onSide = offset < 0 ? d < 0 : d > 0;
            if (onSide && std::fabs(d) < best) {
                best = std::fabs(d);
                target = item;
            }
        }
        if (!target) target = NearestItem(); // the row's end
    }
    if (!first || !target) return Strip->GetTransform().GetPosition();
    // Redraw puts the first item at the row's origin, so this place brings the target to the
    // world's x = 0: with the first at -100 and the target at 200 the row goes to -300, and the
    // target, 300 along it, lands on 0.
    return WorldOf(*first) - WorldOf(*target);
}

engine::Vector3 StripManager::Correction(float offset) const {
    if (!AutoCorrectingPoint) return {};
    const engine::Vector3 point = AutoCorrectingPoint->GetPosition();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& ref : _items) {
        const StripItemBase* item = ref.Get();
        if (!item) continue;
        const engine::Vector3 shifted = WorldOf(*item) + engine::Vector3{offset, 0, 0};
        const bool onSide = std::fabs(offset) <= Tap || (offset > 0 ? shifted.x > point.x : shifted.x < point.x);
        if (onSide && Distance(shifted, point) < std::fabs(best)) {
            // Keeps the sign of the gap along x: an item that would stand 30 right of the point
            // gives a correction of -30.
            best = shifted.x - point.x;
            found = true;
        }
    }
    // With no item on the swipe's side (past the row's end) there is nothing to correct to; the
    // springs bring the row back.
    return found ? engine::Vector3{-best, 0, 0} : engine::Vector3{};
}

void StripManager::AnimateTo(engine::Vector3 worldPlace) {
    if (!Strip) return;
    Storyboard* storyboard = _animatingStoryboard.Get();
    // One storyboard serves one glide after another. IsDestroyOnStop is off because Stop is called
    // before each new glide and on a press.
    if (!storyboard || storyboard->IsDestroyPending()) {
        storyboard = &GetSceneObject().AddComponent<Storyboard>();
        storyboard->IsDestroyOnStop = false;
        _animatingStoryboard = storyboard;
    }
    // The previous animation must be gone before a new one is added, or both would write the row's
    // position.
    storyboard->Stop();
    storyboard->Children.clear();
    auto& glide = storyboard->Add<Vector3Animation>();
    glide.Duration = engine::TimeSpan(static_cast<double>(AnimationTimeInSeconds));
    glide.From = Strip->GetTransform().GetLocalPosition();
    // To is converted into this object's frame, while From is in the frame of Strip's parent. The
    // two agree when Strip is a direct child of this object.
    glide.To = GetTransform().InverseTransformPoint(worldPlace);
    auto ease = std::make_unique<QuarticEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    glide.SetEasingFunction(std::move(ease));
    // The tick holds its own reference and checks it, so a strip destroyed during the glide is
    // passed over.
    engine::Ref<engine::SceneObject> strip = Strip;
    glide.Tick.Add([strip](const SimpleAnimationBase::Value& value) {
        if (engine::SceneObject* s = strip.Get()) s->GetTransform().SetLocalPosition(std::get<engine::Vector3>(value));
    });
    // The assignment replaces the subscription of the previous glide, so handlers do not pile up
    // on the shared storyboard.
    _glideCompleted = storyboard->Completed.Subscribe(
        [this](Storyboard*, const engine::EventArgs&) { SetKinematic(true); });
    storyboard->Begin();
}

bool StripManager::IsGliding() const {
    const Storyboard* storyboard = _animatingStoryboard.Get();
    return storyboard && storyboard->IsEnabled && !storyboard->IsDestroyPending();
}

void StripManager::StopGlide() {
    if (Storyboard* storyboard = _animatingStoryboard.Get()) {
        storyboard->Stop();
        storyboard->Children.clear();
    }
}

void StripManager::SetKinematic(bool kinematic) {
    // Only a real switch: switching stops the body, which would hold a springing row still.
    if (engine::RigidBody2D* body = _cashedRigidbody2D.Get(); body && body->IsKinematic() != kinematic)
        body->SetKinematic(kinematic);
}

void StripManager::FixedUpdate() {
    if (std::none_of(_items.begin(), _items.end(), [](const auto& r) { return static_cast<bool>(r); })) return;
    // CheckBorders lowers the coefficient but does not raise it back, so it starts from 1 at each
    // step.
    _borderSlowCoefficient = 1;
    if (BorderControl) CheckBorders();
}

void StripManager::LetPhysicsAct() {
    // While a finger or the mouse button holds the row, neither the body nor the glide is touched.
    // Otherwise the glide has to stop, as it would overwrite the positions the physics gives.
    if (!NoActualTouches()) return;
    SetKinematic(false);
    StopGlide();
}

void StripManager::CheckBorders() {
    const StripItemBase* first = _items.empty() ? nullptr : _items.front().Get();
    const StripItemBase* last = _items.empty() ? nullptr : _items.back().Get();
    if (!first || !last) return;
    const float firstX = WorldOf(*first).x, lastX = WorldOf(*last).x;
    const bool free = NoActualTouches();
    if (LeftSpring && firstX > LeftSpring->GetTransform().GetPosition().x && free) {
        const engine::Vector3 local = first->GetTransform().GetLocalPosition();
        // The anchor is the end item's place in the row, so the spring pulls that item to itself
        // and not the row's origin.
        LeftSpring->ConnectedAnchor = {local.x, local.y};
        LeftSpring->SetEnabled(true);
        LetPhysicsAct();
        return;
    }
    // Reached when the row is within its left limit or a finger holds it; in both cases the spring
    // must let go.
    if (LeftSpring) LeftSpring->SetEnabled(false);
    if (RightSpring && lastX < RightSpring->GetTransform().GetPosition().x && free) {
        const engine::Vector3 local = last->GetTransform().GetLocalPosition();
        RightSpring->ConnectedAnchor = {local.x, local.y};
        RightSpring->SetEnabled(true);
        LetPhysicsAct();
        return;
    }
    if (RightSpring) RightSpring->SetEnabled(false);
    if (_worldRightPosition <= 0) return;
    // Damping grows with the distance from the centre: with a half width of 960, a first item at
    // 240 gives 720 / 960 = 0.75, and at 480 it gives 0.5. The last item is treated alike on the
    // other side.
    if (firstX > 0) _borderSlowCoefficient = std::fabs(firstX - _worldRightPosition) / _worldRightPosition;
    if (lastX < 0) _borderSlowCoefficient = std::fabs(lastX + _worldRightPosition) / _worldRightPosition;
}

} // namespace orvanta
