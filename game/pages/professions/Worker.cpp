/*
 * Puts a worker in its place and fits it with the things dropped on it. Check tells whether a
 * thing let go nearby is of the worker's trade; Snap hangs it on a bone or beside the worker,
 * slides it to its entry in Data and plays the happy clip once, after which the idle returns.
 * Cheer ends that cycle with a looping clip.
 */
#include "game/pages/professions/Worker.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UISprite.h"
#include "game/pages/professions/ProfessionItem.h"

#include <string>

namespace game::professions {

void Worker::Init(engine::Vector2 position) {
    Position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
    if (!Skeleton) return;
    Skeleton->Initialize();
    // A clip already on track 0 is kept and only its time is moved, to a random point within its
    // length; the idle is started here only when the track is empty.
    std::shared_ptr<engine::TrackEntry> entry = Skeleton->GetCurrent(0);
    if (!entry) entry = Skeleton->SetAnimation(0, IdleAnimationName, true);
    if (entry) entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

bool Worker::Check(const ProfessionItem& item) const {
    // Both points are local, so the frames of the things and of the workers must agree. With
    // Position.x at 100 a thing fits between -150 and 350, and exactly 350 misses.
    const engine::Vector3 p = item.GetTransform().GetLocalPosition();
    return Position.x - Reach < p.x && p.x < Position.x + Reach && Position.y - Reach < p.y &&
           p.y < Position.y + Reach && item.Profession == Profession;
}

void Worker::Snap(ProfessionItem& item) {
    const auto type = static_cast<std::size_t>(item.Type);
    engine::Transform* parent = nullptr;
    switch (item.Type) {
    case ProfessionItem::PlaceType::Hand:
        // A diver's flipper looks the same in the hand; the other tools have a held look.
        if (Profession != ProfessionsPage::Profession::Diving && item.View) {
            const std::string held = item.View->GetSpriteName() + HeldSuffix;
            const engine::Atlas* atlas = item.View->GetAtlas();
            if (atlas && atlas->HasSprite(held)) {
                item.View->SetSpriteName(held);
                item.View->MakePixelPerfect();
            } else {
                GetScene().GetLog().Error("Professions page has no held look \"" + held +
                                              "\"; the tool keeps its own",
                                          GetName());
            }
        }
        parent = HandBone.Get();
        break;
    case ProfessionItem::PlaceType::Head: parent = HeadBone.Get(); break;
    case ProfessionItem::PlaceType::None: parent = Beside.Get(); break;
    }
    if (!parent) parent = &GetTransform();
    // The new parent comes first, since the turn and the target place below are meant in its
    // frame.
    item.GetTransform().SetParent(parent, true);

    ProfessionData data;
    if (type < Data.size()) {
        data = Data[type];
    } else {
        GetScene().GetLog().Error("Worker has no place for things of type " + std::to_string(type) +
                                      "; the thing goes to the bone's point",
                                  GetName());
    }
    item.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(data.RotationZ)});
    item.SnapOnTargetPosition(data.Position, SnapSeconds, item.TargetDepth, true, true, nullptr);

    // Dropped before the new clip starts, so that the handler of an earlier dance cannot put the
    // idle over this one.
    _happyDone.Release();
    Play(HappyAnimationName, false);
    if (Skeleton) {
        // Listens only when the happy clip really is on the track, so that the end of some other
        // clip does not bring on the idle.
        if (std::shared_ptr<engine::TrackEntry> entry = Skeleton->GetCurrent(0);
            entry && entry->GetAnimationName() == HappyAnimationName) {
            _happyDone = entry->Completed.Subscribe([this](engine::TrackEntry&) {
                _happyDone.Release();
                Play(IdleAnimationName, true);
            });
        }
    }
}

void Worker::Cheer() {
    // A happy clip may still be running, and its handler would replace the cheer with the idle.
    _happyDone.Release();
    Play(CheerAnimationName, true);
}

void Worker::Play(std::string_view animation, bool loop) {
    if (Skeleton) Skeleton->SetAnimation(0, animation, loop);
}

} // namespace game::professions
