/*
 * Asks the skeleton for the bone's world position and angle and writes them to the transform;
 * without a skeleton or a bone the object stays put.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

void BoneFollower::LateUpdate() {
    SkeletonAnimation* skeleton = Skeleton.Get();
    if (!skeleton) return;
    Vector3 position;
    float rotation = 0;
    if (!skeleton->TryGetBoneWorld(BoneName, position, rotation)) {
        if (!_warned && skeleton->GetSkeletonData())
            GetScene().GetLog().Warning("BoneFollower: no bone \"" + BoneName + "\"", GetName());
        // Limits the warning to one per run of misses; a miss without skeleton data rearms it.
        _warned = skeleton->GetSkeletonData() != nullptr;
        return;
    }
    Transform& t = GetTransform();
    position.z = t.GetPosition().z;
    t.SetPosition(position);
    if (FollowRotation) t.SetRotation(Quaternion::Euler({0, 0, rotation}));
}

} // namespace engine
