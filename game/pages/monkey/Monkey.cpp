/*
 * Runs one monkey: tests whether an object dropped near it is of its kind, takes it, and switches
 * its skeleton between working, waiting, taking and cheering on track 0. Take and cheer play once;
 * the subscription in _done starts the work loop again when a take ends. Once _cheering is set,
 * other animation changes are refused until Init clears it.
 */
#include "game/pages/monkey/Monkey.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UISprite.h"
#include "game/pages/monkey/MonkeyItem.h"

namespace game::monkey {

// The position is read when the monkey is enabled, so Check and GetPosition do not notice a later
// move.
void Monkey::OnEnable() {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    _position = {p.x, p.y};
}

void Monkey::Init() {
    _cheering = false;
    _done.Release();
    engine::SkeletonAnimation* skeleton = Skeleton.Get();
    if (!skeleton || IdleAnimation.empty()) return;
    skeleton->Initialize();
    PlayWork();
}

void Monkey::PlayWork() {
    if (auto entry = Skeleton->SetAnimation(0, IdleAnimation, true))
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

bool Monkey::Check(const MonkeyItem& item) const {
    const engine::Vector3 p = item.GetTransform().GetLocalPosition();
    // With the built-in monkey at (-700, 110) this accepts x between -1000 and -400 and y between
    // -90 and 310.
    return _position.x - ReachX < p.x && p.x < _position.x + ReachX && _position.y - ReachY < p.y &&
           p.y < _position.y + ReachY && item.Type == Type;
}

void Monkey::Snap(MonkeyItem& item) {
    item.GetTransform().SetParent(&GetTransform(), true);
    if (item.Type == MonkeyPage::MonkeyType::Dishes && item.View) {
        // "monkey_plate_2" becomes "monkey_plate_2_1", while "monkey_pot" has no mark and keeps
        // its picture.
        const std::string& sprite = item.View->GetSpriteName();
        if (sprite.find(InUseMark) != std::string::npos) {
            const std::string inUse = sprite + InUseSuffix;
            const engine::Atlas* atlas = item.View->GetAtlas();
            if (!atlas || atlas->HasSprite(inUse))
                item.View->SetSpriteName(inUse);
            else
                GetScene().GetLog().Warning("Monkey: no picture \"" + inUse + "\"; the dish keeps its look",
                                            GetName());
        }
    }
    if (item.Movable && Bone) {
        item.GetTransform().SetParent(Bone.Get(), true);
        // Held as drawn: the bone's own turn is the object's turn.
        item.GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    // Reparenting comes first because TargetPosition is local to the new parent, the monkey or its
    // bone.
    item.SnapOnTargetPosition(item.TargetPosition, SnapSeconds, item.TargetDepth, true, true, nullptr);
    PlayOnce(TakeAnimation);
}

void Monkey::Watch() {
    if (_cheering || !Skeleton) return;
    // Dropping the subscription keeps the end of a take from replacing this loop with work.
    _done.Release();
    Skeleton->SetAnimation(0, WatchAnimation, true);
}

void Monkey::Work() {
    if (_cheering || !Skeleton || IdleAnimation.empty()) return;
    const auto current = Skeleton->GetCurrent(0);
    if (current && current->GetAnimationName() == IdleAnimation) return;
    // A monkey busy taking an object finishes that first.
    if (current && current->GetAnimationName() == TakeAnimation && !current->IsComplete()) return;
    _done.Release();
    PlayWork();
}

void Monkey::Cheer() {
    // The flag is set after the call, as PlayOnce refuses to play once it is true.
    PlayOnce(CheerAnimation);
    _cheering = true;
}

void Monkey::PlayOnce(const char* animation) {
    if (_cheering || !Skeleton) return;
    auto entry = Skeleton->SetAnimation(0, animation, false);
    if (!entry) return;
    _done = entry->Completed.Subscribe([this](engine::TrackEntry&) {
        _done.Release();
        if (_cheering) return; // the last pose of the cheer is a resting one
        if (Skeleton && !IdleAnimation.empty()) PlayWork();
    });
}

} // namespace game::monkey
