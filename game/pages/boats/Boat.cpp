/*
 * Keeps a boat's parts acting as one: hull, lifebuoys, flag and waves follow the boat's own
 * drawing order, and the waves come and go with lifting. Init dresses the boat and installs
 * OnDepthChange, which flips _zoomIn, switches the waves and passes the order on to the parts.
 * Rocking runs on track 0, while PlayReaction lays a mooring or cheering movement over it on a
 * second track. ChangeDepth runs the installed action by hand, so Init has to come first.
 */
#include "game/pages/boats/Boat.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"

namespace game {

// boatNumber counts from 1, so number 1 shows BoatsSprites[0]. A number without a picture is
// logged and the rest of the set-up carries on.
void Boat::Init(int boatNumber, int lifebuoysCount) {
    ItemBase::Init();
    _boatNumber = boatNumber;
    SetFlagAnimation(boatNumber);
    if (BoatView && boatNumber >= 1 && static_cast<std::size_t>(boatNumber) <= BoatsSprites.size())
        BoatView->SetSprite(Sprites, BoatsSprites[static_cast<std::size_t>(boatNumber - 1)]);
    else
        GetScene().GetLog().Error("Boat has no hull picture " + std::to_string(boatNumber),
                                  GetName());
    SetLifebuoysCount(lifebuoysCount);
    Desynchronise();
    // Relies on calls coming in turn, lift then put down: the first finds _zoomIn false and hides
    // the waves, the second finds it true and fades them in from 0 to 1. A moored boat skips this,
    // so its waves stay away.
    OnDepthChange = [this] {
        const bool z = _zoomIn;
        _zoomIn = !_zoomIn;
        if (!IsSnap) SetWaves(!z, 0, 1);
        ApplyDrawingOrder();
    };
    ApplyDrawingOrder();
}

void Boat::Desynchronise() {
    // Boats made in the same frame would rock and ripple in step, like one machine.
    for (engine::SkeletonAnimation* skeleton : {Skeleton.Get(), Waves.Get()}) {
        if (!skeleton) continue;
        skeleton->Initialize();
        if (const auto entry = skeleton->GetCurrent(0))
            entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, LongestLoopSeconds));
    }
}

// Starts a movement on ReactionTrack. A looping one stays until something replaces it; a single
// one clears its track when it completes.
void Boat::PlayReaction(const char* animation, bool loop) {
    if (!Skeleton) return;
    const auto entry = Skeleton->SetAnimation(ReactionTrack, animation, loop);
    if (!entry || loop) return;
    // Once over, the rocking of track 0 shows again.
    engine::Ref<engine::SkeletonAnimation> skeleton = Skeleton;
    // The finished entry is compared with the one started here, so the end of another movement,
    // such as a rocking loop, does not clear the track. The weak pointer keeps the callback from
    // holding the entry alive.
    std::weak_ptr<engine::TrackEntry> played = entry;
    _reactionDone = Skeleton->Completed.Subscribe([skeleton, played](engine::TrackEntry& done) {
        if (skeleton && played.lock().get() == &done) skeleton->ClearTrack(ReactionTrack);
    });
}

void Boat::Cheer() {
    // Set so that a later ChangeDepth does not replace the cheer with the mooring movement.
    _cheering = true;
    PlayReaction(CheerAnimation, true);
}

void Boat::ChangeDepth() {
    if (OnDepthChange) OnDepthChange();
    // The pier's glide calls this as the boat lands at its berth.
    if (IsSnap && !_cheering) PlayReaction(MooredAnimation, false);
}

// A value of 3 shows LifebuoySprites[2]. For a value outside the list the count is still stored,
// but the picture is left as it was.
void Boat::SetLifebuoysCount(int value) {
    _lifebuoysCount = value;
    if (!Lifebuoy) return;
    if (value < 1 || static_cast<std::size_t>(value) > LifebuoySprites.size()) {
        GetScene().GetLog().Error("Boat has no picture of " + std::to_string(value) + " lifebuoys",
                                  GetName());
        return;
    }
    Lifebuoy->SetSprite(Sprites, LifebuoySprites[static_cast<std::size_t>(value - 1)]);
}

// Numbers 4 to 6 have their flag object switched off; number 2 plays act_3_boat_2_flag in a loop.
void Boat::SetFlagAnimation(int boatIndex) {
    if (!SkeletonFlag) return;
    if (!HasFlag(boatIndex)) {
        SkeletonFlag->GetSceneObject().SetActive(false);
        return;
    }
    SkeletonFlag->GetSceneObject().SetActive(true);
    SkeletonFlag->ClearTracks();
    SkeletonFlag->SetAnimation(0, FlagAnimation(boatIndex), true);
}

// Despite the name, fadeIn true hides the waves at once and ignores from and to; false fades them
// between the two.
void Boat::SetWaves(bool fadeIn, float from, float to) {
    if (!Waves) return;
    // A fade still running is stopped and unhooked first, or its next tick would overwrite the
    // alpha set here.
    if (_wavesStoryboard) _wavesStoryboard->Stop();
    _wavesStoryboard.Reset();
    _wavesTick.Release();
    if (fadeIn) {
        // Lifted out of the water: the waves are gone at once.
        Waves->SetAlpha(0);
        return;
    }
    auto& storyboard = GetSceneObject().AddComponent<orvanta::Storyboard>();
    auto& fade = storyboard.Add<orvanta::DoubleAnimation>();
    fade.From = from;
    fade.To = to;
    fade.Duration = engine::Seconds(WavesFadeSeconds);
    engine::Ref<engine::SkeletonAnimation> waves = Waves;
    _wavesTick = fade.Tick.Subscribe([waves](const orvanta::SimpleAnimationBase::Value& v) {
        if (waves) waves->SetAlpha(std::get<float>(v));
    });
    _wavesStoryboard = storyboard;
    storyboard.Begin();
}

void Boat::SetWavesActive(bool active) {
    if (Waves) Waves->GetSceneObject().SetActive(active);
}

// Waves switched off as an object count as 0, whatever alpha they still carry.
float Boat::GetWavesAlpha() const {
    if (!Waves || !Waves->GetSceneObject().IsActiveSelf()) return 0;
    return Waves->GetAlpha();
}

// Takes the order from MeshRenderer, or from the skeleton if there is none. At order 5 the
// lifebuoys and flag get 5, the hull and waves 4, with the waves 10 lower in the render queue.
void Boat::ApplyDrawingOrder() {
    const engine::Drawable* mesh = MeshRenderer ? MeshRenderer.Get() : Skeleton.Get();
    if (!mesh) return;
    const int order = mesh->GetSortingOrder();
    const int queue = mesh->GetRenderQueue();
    if (BoatView) {
        BoatView->SetSortingOrder(order - 1);
        BoatView->SetRenderQueue(queue);
    }
    if (Lifebuoy) {
        Lifebuoy->SetSortingOrder(order);
        Lifebuoy->SetRenderQueue(queue);
    }
    if (SkeletonFlag) {
        SkeletonFlag->SetSortingOrder(order);
        SkeletonFlag->SetRenderQueue(queue);
    }
    if (Waves) {
        Waves->SetSortingOrder(order - 1);
        Waves->SetRenderQueue(queue + WavesRenderQueueOffset);
    }
}

void Boat::OnDestroy() {
    // Released before the base class tears down, so no tick or completion arrives in the middle of
    // it.
    _wavesTick.Release();
    _reactionDone.Release();
    SkeletonItemBase::OnDestroy();
}

} // namespace game
