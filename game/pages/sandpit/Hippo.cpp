/*
 * Gives a sorting item its look, its sign and its moods. Init starts the idle loop on track 0, and
 * PlayMood lays a mood over it on track 1. Carrying and putting down are read from the sorting
 * order: OnDepthChange leads to OnDepthChanged, which compares the order with ActiveDepth and
 * looks at the mood still playing.
 */
#include "game/pages/sandpit/Hippo.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

Hippo::Hippo() {
    OnDepthChange = [this] { OnDepthChanged(); };
}

std::string Hippo::GetAnimationName() const {
    return AnimationPrefix + std::to_string(_type) + "_" + std::to_string(_color);
}

void Hippo::Init(SandpitPage::ShapeType shapeType, int type, int color) {
    ItemBase::Init();
    Shape = shapeType;
    _type = type;
    _color = color;
    ShowSign(shapeType);
    if (!Skeleton) return;
    Skeleton->ClearTracks();
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, GetAnimationName(), true);
    // Hippos side by side do not breathe in step.
    if (entry) entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
    KeepSignOnTop();
}

bool Hippo::ShowSign(SandpitPage::ShapeType shape) {
    // Shape 1 uses entry 0. A value of 0 becomes -1, which wraps to a huge unsigned index and
    // fails the same bounds test as a value that is too large.
    const auto index = static_cast<std::size_t>(static_cast<int>(shape) - 1);
    if (!ShapeView || index >= ShapesList.size()) {
        GetScene().GetLog().Error("Hippo has no sign for shape " + std::to_string(static_cast<int>(shape)),
                                  GetName());
        return false;
    }
    ShapeView->SetSprite(ShapesAtlas, ShapesList[index]);
    return true;
}

void Hippo::KeepSignOnTop() {
    if (ShapeView && Skeleton) ShapeView->SetSortingOrder(Skeleton->GetSortingOrder() + 1);
}

void Hippo::PlayMood(std::string_view name, bool loop) {
    if (!Skeleton) return;
    // The earlier mood's completion handler goes first, so a mood cut short cannot clear the track
    // under its successor. A looping mood gets no handler and stays until something replaces it.
    _moodDone.Release();
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(MoodTrack, name, loop);
    if (!entry || loop) return;
    _moodDone = entry->Completed.Subscribe([this](engine::TrackEntry&) {
        _moodDone.Release();
        if (Skeleton) Skeleton->ClearTrack(MoodTrack);
    });
}

std::string Hippo::GetMood() const {
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton ? Skeleton->GetCurrent(MoodTrack) : nullptr;
    return entry ? entry->GetAnimationName() : std::string();
}

void Hippo::OnDepthChanged() {
    KeepSignOnTop();
    if (!Skeleton) return;
    // The looping picked mood doubles as the memory of being held: the next change to another
    // order finds it through GetMood and plays one hop, while later changes find another mood and
    // play nothing.
    if (Skeleton->GetSortingOrder() == ActiveDepth) {
        PlayMood(PickedAnimationName, true);
        return;
    }
    // Put down from the hand: a hop in its sandbox, or settling back at its place.
    if (GetMood() == PickedAnimationName) PlayMood(IsSnap ? PlacedAnimationName : DropAnimationName, false);
}

} // namespace game
