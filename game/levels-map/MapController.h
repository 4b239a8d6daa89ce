#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/input/Pointer.h"

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
class SkeletonAnimation;
class Transform;
class UIWidget;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class PointerManipulationReporterBase;
class Scaler;
class Storyboard;
} // namespace orvanta

namespace game {

class Plimo;

// Scrolls the wide map under the child's finger (following it with a smooth lag, gliding for a
// second after a release), scrolls it to an icon, plays the burst that opens a level, and keeps
// the map's busy flag: while busy, touches are ignored and the escape key does nothing.
class MapController final : public engine::Component {
public:
    static constexpr float IconScreenOffset = -400; // MoveMap's target offset is this - icon.x

    engine::Ref<orvanta::Scaler> Scaler;
    engine::Ref<engine::Transform> Container;
    engine::Ref<orvanta::PointerManipulationReporterBase> ManipulationReporter;
    // The map; its local x is the scroll offset, its width the map's width. Its left edge
    // is its origin.
    engine::Ref<engine::UIWidget> Background;
    float Smooth = 5;
    engine::Ref<game::Plimo> Plimo;
    engine::Ref<engine::SceneObject> MapDisabler;
    engine::Ref<engine::SkeletonAnimation> OpenLevelAnim;
    bool MapMove = false;

    bool IsMapBusy() const { return _isMapBusy; }
    void SetIsMapBusy(bool busy);

    void EnableMap();
    void DisableMap();
    void MoveMap(engine::Vector2 newPosition, bool animate, std::function<void()> callback);
    void PlayOpenLevelAnimation(engine::Vector2 targetPosition, std::function<void()> action,
                                std::function<void()> callback);

    // The scroll offset (the map's local x): 0 at the left end, -ScrollRange() at the right.
    float GetOffset() const;
    float ScrollRange() const;

protected:
    void PrepareTilesNearScreen(bool prepared);
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnManipulated(const std::vector<orvanta::Pointer>& pointers);
    engine::Vector2 ToLayout(engine::Vector3 screenPoint) const;
    engine::Vector2 Limit(engine::Vector2 target) const;
    void StepToward(engine::Vector2 target);
    void SetOffset(float x);
    void PlaceContainer();
    engine::Routine DragStep(engine::Vector2 target);
    engine::Routine Glide(engine::Vector2 target);

    bool _isMapBusy = false;
    float _time = 1;
    float _scaleCoeff = 1;
    int _indexOfActiveTouch = 0;
    engine::Vector2 _drugAndDropDelta{};
    int _screenWidth = -1;
    engine::Ref<orvanta::Storyboard> _mapStoryboard;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    std::function<void()> _openLevelCallback;
    engine::Subscription _manipulated;
    engine::Subscription _scrollTick;
    engine::Subscription _scrollDone;
    engine::Subscription _timerTick;
    engine::Subscription _openDone;
};

} // namespace game
