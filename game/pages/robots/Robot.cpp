/*
 * Dresses a robot with the parts dropped on it. OnEnable resets the look and records the centre
 * that Check measures from, so a robot moved while enabled keeps its old drop zone until it is
 * enabled again. Check matches a drop by place and number; Snap finds the bone and offset for the
 * part's type, hangs the part there and starts a dance, after which Play returns to the idle by
 * itself.
 */
#include "game/pages/robots/Robot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "framework/animations/EasingMode.h"
#include "game/pages/robots/RobotItem.h"

#include <string>

namespace game {

using engine::Vector2;

void Robot::OnEnable() {
    // A new visit: the robot's own tools are put away and robot 1's hand is empty again.
    if (ItemsInHands)
        for (const auto& tool : ToolsList)
            if (tool) tool->SetActive(false);
    if (RobotNumber == 1 && FingerSprite) FingerSprite->SetSpriteName(EmptyFinger);
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    _position = {p.x, p.y};
    Play(IdleAnimation, true);
}

// The edges do not count: a robot at (200, -80) takes x between -100 and 500 and y between -480
// and 320. The built-in robots stand 550 apart, so neighbouring zones overlap by 50 units, and
// there the number decides.
bool Robot::Check(Vector2 position, int robotNumber) const {
    return _position.x - ZoneHalfWidth < position.x && position.x < _position.x + ZoneHalfWidth &&
           _position.y - ZoneHalfHeight < position.y &&
           position.y < _position.y + ZoneHalfHeight && robotNumber == RobotNumber;
}

engine::Transform* Robot::BoneFor(const RobotItem& item) const {
    switch (item.Type) {
    case RobotItem::ItemType::Hat: return HatBone.Get();
    case RobotItem::ItemType::Glasses: return GlassesBone.Get();
    case RobotItem::ItemType::Pants: return PantsBone.Get();
    case RobotItem::ItemType::Tools: return ToolsBone.Get();
    }
    return nullptr;
}

void Robot::Snap(RobotItem& item) {
    const int type = static_cast<int>(item.Type);
    engine::Transform* bone = BoneFor(item);
    // Types count from 1 and Data from 0. A part refused here is still marked as placed, so the
    // page's hint passes over it.
    if (!bone || type < 1 || static_cast<std::size_t>(type) > Data.size()) {
        GetScene().GetLog().Error("Robot " + std::to_string(RobotNumber) +
                                      " has no bone or place for parts of type " +
                                      std::to_string(type) + "; the part stays where it is",
                                  GetName());
        item.IsSnap = true;
        return;
    }
    const RobotData& data = Data[type - 1];
    // The part keeps its place on screen as it changes hands, then settles on the bone.
    item.GetTransform().SetParent(bone, true);
    item.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(data.RotationZ)});

    // Robot 1's tool stays at 1, under the finger sprite at 2; a tool of the other robots goes to
    // 3.
    int depth = 1;
    if (item.Type == RobotItem::ItemType::Tools) {
        if (RobotNumber == 1) {
            // The fingers close over the handle, drawn above it.
            if (FingerSprite) FingerSprite->SetSpriteName(HoldingFinger);
        } else {
            depth = 3;
            if (ItemsInHands) {
                // The part is hidden, not removed: it still goes through the snap below while the
                // robot's own tools stand in for it.
                item.SetShow(false);
                for (const auto& tool : ToolsList)
                    if (tool) tool->SetActive(true);
            }
        }
    }
    item.SnapOnTargetPosition(data.Position, SnapSeconds, depth, true, true, nullptr);
    item.Zoom(1.2f, 1.0f, true, 3.0f, orvanta::EasingMode::EaseOutIn);
    Play(HappyAnimation, false);
}

void Robot::Cheer() { Play(CheerAnimation, true); }

void Robot::Play(const char* animation, bool loop) {
    if (!Skeleton) return;
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, animation, loop);
    if (!entry || loop) return;
    // Back to waiting once the little dance is over.
    engine::Ref<Robot> self(*this);
    // The handler holds a Ref and tests it, as the clip may end after the robot is gone.
    entry->Completed.Add([self](engine::TrackEntry&) {
        if (self) self->Play(IdleAnimation, true);
    });
}

} // namespace game
