#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace orvanta {
class Storyboard;
class UIButtonSimple;
} // namespace orvanta

namespace game {

class MediaPlayer;

// The end-of-level celebration: the mascot crosses the screen on one of ten rides. A tap on
// the mascot (once per ride) cheers and hurries it off. OnComplete runs when the ride ends.
class ActivityFinish final : public engine::Component {
public:
    // One way across the screen, in layout units from the screen's centre.
    struct PlimoFinalAnimationArgs {
        std::vector<int> AnimationIndexes; // the rides this path suits
        engine::Vector2 From;
        engine::Vector2 To;
        int Direction = 1; // -1 mirrors the mascot
        engine::Vector3 Angle{};
        // A ride along the floor: with a ground line its y puts the ride's wheels on it.
        bool OnGround = false;
    };

    static constexpr std::array<const char*, 10> Animations{
        "balloon", "balloons", "basket", "bike",   "jetpack",
        "plane",   "rollers",  "skate",  "spring", "wheel"};
    static constexpr std::array<const char*, 4> TapSounds{"plimo_wiii_1", "plimo_wiii_2",
                                                          "plimo_wiii_3", "plimo_wiii_4"};
    static constexpr float RideSeconds = 4;
    static constexpr float HurrySeconds = 0.5f;
    static constexpr float HurryTimeScale = 2;

    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<orvanta::UIButtonSimple> Button;
    engine::Event<> OnComplete;
    // The page's floor line in layout units; unset, the ground paths cross at y = 0.
    std::optional<float> GroundY;

    // Every path, built afresh.
    static std::vector<PlimoFinalAnimationArgs> Paths();

    // Puts on the hat (0: none), plays the ride and sends the mascot along one of its paths.
    void Show(int hatIndex, int animationIndex);
    void Move(engine::Vector2 from, engine::Vector2 to, int direction, float duration);

    int GetAnimationIndex() const { return _animationIndex; }
    int GetDirection() const { return _direction; }
    engine::Vector2 GetTargetPosition() const { return _targetPosition; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnPlimoTapped();
    // How far the ride's first pose reaches below the mascot's origin.
    float RideDepth() const;

    bool _plimoTapped = false;
    int _animationIndex = 0;
    int _direction = 1;
    engine::Vector2 _targetPosition{};
    std::shared_ptr<MediaPlayer> _mediaPlayer;
    engine::Ref<orvanta::Storyboard> _storyboard;
    engine::Subscription _click;
};

} // namespace game
