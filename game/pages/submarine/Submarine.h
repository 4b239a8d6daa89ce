#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
class SkeletonAnimation;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class Storyboard;
} // namespace orvanta

namespace game::submarine {

class Shape;
class SubmarineShape;

// The submarine: its hull shows one hole set per difficulty; when the level is done its screw
// spins up and it dives away to the lower right.
class Submarine : public engine::Component {
public:
    static constexpr float SubmarineContainerShiftX = 350;
    static constexpr float HalfWidth = 230;
    static constexpr float HalfHeight = 200;
    static constexpr float ScrewSpinUpSeconds = 2;
    static constexpr float DiveSeconds = 3;
    static constexpr engine::Vector2 DiveTo{390, -965}; // off the bottom right of every screen
    static constexpr int ScrewTrack = 1;
    static constexpr const char* SpinAnimation = "act1_submarine_animation";
    static constexpr const char* IdleAnimation = "act1_submarine_idle";

    std::vector<engine::Ref<engine::SceneObject>> ShapesLevels;
    std::vector<engine::Ref<SubmarineShape>> EasyShapes;
    std::vector<engine::Ref<SubmarineShape>> MediumShapes;
    std::vector<engine::Ref<SubmarineShape>> HardShapes;
    engine::Ref<SubmarineShape> TargetShape;
    engine::Ref<engine::SkeletonAnimation> Screw;

    // Shows the hole set of difficulty index 0 to 2.
    void Init(int currentShapes);
    // Whether the shape lies over a hole of its own kind and size; that hole becomes TargetShape.
    bool Check(const Shape& item);
    // The centre (shapes' frame) of the first hole of that kind; zero when there is none.
    engine::Vector2 GetTargetPositionByShape(int shapeType) const;
    // Spins the screw up, and after startDuration seconds dives; `action` runs when it is gone.
    void MoveDown(float startDuration, std::function<void()> action);
    const std::vector<engine::Ref<SubmarineShape>>& GetCurrentShapes() const { return _currentShapesList; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveScrew();
    void SetScrewIdle();
    void StopMoving();

    engine::Ref<orvanta::Storyboard> _storyboard;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    std::vector<engine::Ref<SubmarineShape>> _currentShapesList;
    engine::Subscription _spin;
    engine::Subscription _step;
    engine::Subscription _dived;
    engine::Subscription _tick;
};

} // namespace game::submarine
