#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

namespace orvanta {
class UIButtonSimple;
}

namespace game {

class MediaPlayer;

// One tappable character of the start menu. It idles in a loop; a tap (or the page's random
// pick) plays its animation once with its sound. An InOut character hides, changes costume
// and comes back, never in the costume it left in, and through all five before one repeats.
class AnimationController final : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<orvanta::UIButtonSimple> Button;
    std::string AnimationName; // prefix of "_idle", "_animation", "_animation_in", "_animation_out"
    std::string SoundName;     // may be empty
    bool InOut = false;
    bool RandomSounds = false;
    std::vector<std::string> SoundsNames; // at least two when RandomSounds is set
    // The child tapped this character since the last Restart.
    bool Clicked = false;

    static constexpr int SkinsCount = 5;

    void SetIdle();
    // The page's automatic pick: ignored once the child has tapped this character.
    void PlayAnimation();
    void Restart() { Clicked = false; }
    // No animation of this character is running.
    bool IsEnable() const { return _enable; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void StartAnimation(bool isTap);
    void PlaySound();
    void OnCompleted(engine::TrackEntry& entry);
    void RefillSkins();

    std::weak_ptr<MediaPlayer> _mediaPlayer;
    bool _enable = true;
    std::vector<int> _skins{1, 2, 3, 4, 5};
    int _prevSkin = 1;
    int _prevSoundIndex = 0;
    engine::Subscription _clicked;
    engine::Subscription _completed;
};

} // namespace game
