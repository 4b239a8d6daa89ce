#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <optional>
#include <vector>

namespace engine {
class RigidBody2D;
class SceneObject;
class SpringJoint2D;
class Transform;
} // namespace engine

namespace orvanta {

class Storyboard;
class StripItemBase;

// A horizontal row of items the finger scrolls. The row follows the drag; on release it glides
// (quartic ease-out) to a resting place that puts an item onto AutoCorrectingPoint, or by one
// item per swipe with OneItemStep. Past either end a spring pulls the row back, and dragging
// beyond an end is damped. Strip carries the rigid body the springs pull; the springs are fixed
// points in the world, each connected to that body.
//
// The world is the engine's: pixels with the origin at the screen's centre, so the visible half
// width is half the screen's width.
class StripManager : public engine::Component {
public:
    static constexpr std::size_t QueueCapacity = 50;

    engine::Ref<engine::SceneObject> Strip;
    bool AutoCorrectPosition = true;
    bool BorderControl = true;
    engine::Ref<engine::SpringJoint2D> LeftSpring;
    engine::Ref<engine::SpringJoint2D> RightSpring;
    engine::Ref<engine::Transform> AutoCorrectingPoint;
    float ScaleCoeffForDrag = 0; // must be set
    float DragFactorForOnePosition = 100;
    float MinimumOneSwipeDragFactor = 5;
    float MaximumOneSwipeDragFactor = 60;
    float SenseCoefficient = 0.02f;
    float AnimationTimeInSeconds = 0.4f;
    bool OneItemStep = false;
    engine::Vector2 InitScreenSize{1920, 1200};
    bool IsManipulationsEnabled = true;
    bool AutoLayoutRightSpring = false;

    const std::vector<engine::Ref<StripItemBase>>& Items() const { return _items; }

    void AddNewItem(StripItemBase& item) { _items.emplace_back(&item); }
    void RemoveAllItems();
    void SetRightSpringLocalPosition(engine::Vector2 position) { _rightSpringLocalPosition = position; }
    void Redraw();
    // No finger on the screen and the primary mouse button up.
    bool NoActualTouches() const;

    // The drag factor a release now would glide with (the mean of the recent drag steps, a
    // moderate swipe made one item's worth).
    float ResultDragFactor() const;
    bool IsGliding() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Create();
    void ScrollIfNeed(const engine::Vector3& delta);
    void OnPress(bool isDown);
    StripItemBase* NearestItem() const;
    void MoveStrip(float factor);
    engine::Vector3 OneItemTarget(float offset) const;
    engine::Vector3 Correction(float offset) const;
    void AnimateTo(engine::Vector3 worldPlace);
    void CheckBorders();
    void LetPhysicsAct();
    void StopGlide();
    void SetKinematic(bool kinematic);

    bool _created = false;
    std::vector<engine::Ref<StripItemBase>> _items;
    float _screenCoeff = 1;
    float _dragCoeff = 1;
    engine::Ref<StripItemBase> _startManipulationItem;
    float _worldRightPosition = 960;
    std::optional<engine::Vector2> _rightSpringLocalPosition;
    engine::Ref<Storyboard> _animatingStoryboard;
    engine::Ref<engine::RigidBody2D> _cashedRigidbody2D;
    std::deque<float> _deltaPositions;
    float _borderSlowCoefficient = 1;
    std::vector<engine::Subscription> _itemHandlers;
    engine::Subscription _glideCompleted;
};

} // namespace orvanta
