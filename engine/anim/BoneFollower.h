#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class SkeletonAnimation;

// Keeps this object on a bone of a skeleton: in the late phase (after the skeletons have
// been posed) it moves to the bone's world position (its own world z is kept) and, with
// FollowRotation, turns with the bone. Things parented under it follow the bone too.
class BoneFollower final : public Component {
public:
    Ref<SkeletonAnimation> Skeleton;
    std::string BoneName;
    bool FollowRotation = false;

protected:
    void LateUpdate() override;

private:
    bool _warned = false;
};

} // namespace engine
