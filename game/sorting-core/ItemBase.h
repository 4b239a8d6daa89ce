#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/animations/EasingMode.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ClipPlayer;
class UISprite;
} // namespace engine

namespace orvanta {
class DispatcherTimer;
class Storyboard;
} // namespace orvanta

namespace game {

class MediaPlayer;

// Something the child drags in a sorting mini-game. It answers pick and drop tests in the
// page's layout units and runs its own short animations; the page decides when.
class ItemBase : public engine::Component {
public:
    static constexpr int DefaultDepth = 5;
    static constexpr int ActiveDepth = 50; // while carried: above everything on the page
    static constexpr float TargetReachX = 300;
    static constexpr float TargetReachY = 200;
    static constexpr float MoveBackSoundDistance = 50;

    engine::Ref<engine::UISprite> View;
    bool IsSnap = false;
    float ZoomCoef = 1.2f;
    engine::Vector2 TargetPosition{};
    bool HasIdleAnimation = false;
    engine::Ref<engine::ClipPlayer> IdleAnimation;
    bool MovingBack = false;
    std::function<void()> OnDepthChange;
    std::function<void(engine::Transform&)> ShowParticle;

    bool GetShow() const;
    void SetShow(bool show);
    engine::Vector2 GetStartPosition() const { return _startPosition; }
    void SetStartPosition(engine::Vector2 position);

    virtual engine::Vector2 GetSize() const;
    virtual void StopIdleAnimation();
    virtual void Init();
    virtual void UpDepth();
    virtual void SetDefaultDepth();
    // Pick test: left and lower edges are outside, right and upper edges inside.
    virtual bool IsNearly(engine::Vector2 position) const;
    // Follows the finger, kept wholly on screen.
    virtual void MoveTo(engine::Vector2 newPosition, engine::Vector2 scaledScreenSize);

    // The first target within reach wins and is recorded in TargetPosition.
    bool IsNearlyToTargetPosition(engine::Vector2 position,
                                  const std::vector<engine::Vector2>& correctPositions);

    void SnapOnTargetPosition(engine::Vector2 targetPosition, float duration, int depth,
                              bool needToScale, bool needToMove,
                              std::function<void()> completeAction);
    void SnapOnTargetPosition(engine::Vector2 targetPosition, float duration, bool needToScale,
                              bool needToMove, std::function<void()> completeAction);
    void MoveBack(std::function<void()> completeAction);
    void Zoom(float from, float to, bool zoomIn, float amplitude, orvanta::EasingMode easingMode);
    void Zoom(engine::Vector3 from, engine::Vector3 to, float duration,
              std::function<void()> completeAction);
    void Move(engine::Vector3 from, engine::Vector3 to, float duration,
              std::function<void()> completeAction);
    // Glides, eased out, to a point of the page as if a finger carried it there (through
    // MoveTo, so it stays on screen), then runs `completeAction`.
    void GlideTo(engine::Vector2 point, engine::Vector2 scaledScreenSize, float duration,
                 std::function<void()> completeAction);

    // A lifted item swings its picture gently until it is placed or put back.
    static constexpr float WiggleDegrees = 6;
    static constexpr double WiggleSwingSeconds = 0.35;
    void StartWiggle();
    void StopWiggle();
    bool IsWiggling() const { return bool(_wiggle); }

protected:
    // What the wiggle turns: the picture, so the item's own turn and place stay the page's.
    virtual engine::Transform& PictureTransform();

    void MoveToTargetPosition(engine::Vector2 targetPosition, float duration, bool needToScale,
                              std::function<void()> completeAction);
    void PlayIdleAnimation();
    void SetLocalXY(engine::Vector2 p);
    orvanta::Storyboard& NewStoryboard(engine::Ref<orvanta::Storyboard>& slot);
    void OnDestroy() override;
    void Keep(engine::Subscription subscription);

    engine::Vector2 _startPosition{};
    engine::Ref<orvanta::Storyboard> _storyboard;
    engine::Ref<orvanta::Storyboard> _moveStoryboard;
    engine::Ref<orvanta::DispatcherTimer> _timer;
    engine::Ref<orvanta::Storyboard> _wiggle;
    engine::Ref<engine::Transform> _wiggled;
    engine::Vector3 _wiggleRest{};
    std::weak_ptr<MediaPlayer> _mediaPlayer;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace game
