#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/sorting-core/SkeletonItemBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace engine

namespace orvanta {
class Storyboard;
} // namespace orvanta

namespace game {

// A boat of the boats page. Its lifebuoy count picks its pier; the hull picture and the flag
// only vary the scene. The hull and its lifebuoys ride on the skeleton's rocking; the ring of
// waves around it vanishes while it is lifted and once it is moored.
class Boat : public SkeletonItemBase {
public:
    static constexpr int PicturesCount = 9;
    static constexpr float WavesFadeSeconds = 0.3f;
    // Hull pictures without a flag on their mast.
    static constexpr int FirstUnflagged = 4;
    static constexpr int LastUnflagged = 6;
    static constexpr const char* RockAnimation = "boat_rock";
    static constexpr const char* MooredAnimation = "boat_moored";
    static constexpr const char* CheerAnimation = "boat_cheer";
    static constexpr int ReactionTrack = 1; // over the rocking of track 0
    static constexpr float LongestLoopSeconds = 3.2f;
    // The waves draw below every hull of the same order.
    static constexpr int WavesRenderQueueOffset = -10;

    engine::Ref<engine::SpriteRenderer> BoatView;
    engine::Ref<engine::SpriteRenderer> Lifebuoy;
    engine::Ref<engine::SkeletonAnimation> Waves; // also the waves' renderer
    engine::Ref<engine::SkeletonAnimation> SkeletonFlag;
    std::shared_ptr<engine::Atlas> Sprites;     // the atlas the hull and lifebuoy names come from
    std::vector<std::string> LifebuoySprites; // entry n - 1 shows n lifebuoys
    std::vector<std::string> BoatsSprites;    // entry k - 1 is hull picture k

    using SkeletonItemBase::Init;
    void Init(int boatNumber, int lifebuoysCount);
    // Runs the depth-change action, as after any change of the boat's drawing depth.
    void ChangeDepth();
    void SetWavesActive(bool active);
    // The level is done: the boat hops in the water until the page is left.
    void Cheer();

    int GetLifebuoysCount() const { return _lifebuoysCount; }
    int GetBoatNumber() const { return _boatNumber; }
    float GetWavesAlpha() const;
    static bool HasFlag(int boatNumber) {
        return boatNumber < FirstUnflagged || boatNumber > LastUnflagged;
    }
    static std::string FlagAnimation(int boatNumber) {
        return "act_3_boat_" + std::to_string(boatNumber) + "_flag";
    }

protected:
    void OnDestroy() override;

private:
    void SetLifebuoysCount(int value);
    void SetWaves(bool fadeIn, float from, float to);
    void SetFlagAnimation(int boatIndex);
    void ApplyDrawingOrder();
    void Desynchronise();
    void PlayReaction(const char* animation, bool loop);

    engine::Ref<orvanta::Storyboard> _wavesStoryboard;
    engine::Subscription _wavesTick;
    engine::Subscription _reactionDone;
    int _lifebuoysCount = 0;
    int _boatNumber = 0;
    bool _zoomIn = false;
    bool _cheering = false;
};

} // namespace game
