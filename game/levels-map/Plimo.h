#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels-map/PlimoData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BezierPath;
class SceneObject;
class SkeletonAnimation;
class UIRenderQueue;
class UIWidget;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
}

namespace game {

class MediaPlayer;

// The mascot on the level map: idles with a special animation every 4 to 7 s, wears its hat
// as a skin, and flies along the map's path as a sphere in one second, whatever the distance.
class Plimo final : public engine::Component {
public:
    static constexpr float PlimoMoveDurationSec = 1.0f;
    // Without a front layer: the fixed queues in front of and behind it.
    static constexpr int FrontRenderQueue = 3004;
    static constexpr int BehindRenderQueue = 3002;

    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<engine::BezierPath> Curve;
    engine::Ref<engine::SceneObject> Particle;
    std::vector<std::string> UniqueAnimations;
    engine::Ref<engine::UIWidget> DepthLayer;
    engine::Ref<engine::UIRenderQueue> UiSortOrder;

    void UpdateHatView(int index);
    void UpdatePlimoPosition(const PlimoData& plimoSettings);
    void SetPlimoIdle();
    void SetTransformationIn(std::function<void()> callback);
    // Flies from anchor prevIndex to anchor index + 1 and lands at plimoData; callback runs
    // as the landing starts.
    void MovePlimo(int index, int prevIndex, PlimoData plimoData, std::function<void()> callback);
    void ChangeLayer(bool popupOpen);

    int GetDepth() const { return _depth; }
    bool IsFlying() const { return _flying; }

protected:
    void OnEnable() override;
    // Our toolkit numbers its draw calls afresh every frame, so the mascot's queue follows the
    // front layer's call: at it (just above the layer) or one below (just under it).
    void LateUpdate() override;

private:
    engine::Routine Move(int index, int prevIndex, PlimoData plimoData,
                         std::function<void()> callback);
    void SetDepth(int depth);
    void DrawAtDepth(int depth);
    void OnComplete(std::function<void()> next);
    MediaPlayer* Player();
    void Sound(const char* name, bool looped = false);
    orvanta::DispatcherTimer& NewTimer(engine::Ref<orvanta::DispatcherTimer>& slot, double seconds);

    std::function<void()> _callback;
    std::shared_ptr<MediaPlayer> _mediaPlayer;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Ref<orvanta::DispatcherTimer> _layerTimer;
    engine::Subscription _timerTick;
    engine::Subscription _layerTick;
    engine::Subscription _completed;
    int _depth = 0;
    int _drawnDepth = 0;
    bool _flying = false;
};

} // namespace game
