#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class SkeletonAnimation;
class Transform;
class UISprite;
} // namespace engine

namespace game {

class RobotItem;

// Where a part sits on its bone: the offset from the bone and its turn (degrees).
struct RobotData {
    engine::Vector2 Position{};
    int RotationZ = 0;
};

// A numbered robot of the robots page. It takes the parts of its own number dropped over it:
// each part rides on the bone of its kind (head, eyes, hips, hand) and moves with the robot.
class Robot : public engine::Component {
public:
    static constexpr float ZoneHalfWidth = 300;
    static constexpr float ZoneHalfHeight = 400;
    static constexpr float SnapSeconds = 0.2f;
    static constexpr const char* EmptyFinger = "robots_finger_1_1";
    static constexpr const char* HoldingFinger = "robots_finger_1_2";
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* HappyAnimation = "happy";
    static constexpr const char* CheerAnimation = "cheer";

    engine::Ref<engine::Transform> HatBone;
    engine::Ref<engine::Transform> GlassesBone;
    engine::Ref<engine::Transform> PantsBone;
    engine::Ref<engine::Transform> ToolsBone;
    engine::Ref<engine::UISprite> FingerSprite; // robot 1's fingers
    int RobotNumber = 1;
    std::vector<RobotData> Data; // index: part type - 1
    bool ItemsInHands = false;   // its own tools show in place of a dropped tools part
    std::vector<engine::Ref<engine::SceneObject>> ToolsList;
    // The robot's character: idle while it waits, a little dance for each part, a cheer at the end.
    engine::Ref<engine::SkeletonAnimation> Skeleton;

    // Whether a part for robot `robotNumber` let go at `position` (the parts' frame) is its own.
    bool Check(engine::Vector2 position, int robotNumber) const;
    // Puts the part on the bone of its kind.
    void Snap(RobotItem& item);
    // The whole level is dressed.
    void Cheer();

    engine::Vector2 GetPosition() const { return _position; }

protected:
    void OnEnable() override;

private:
    engine::Transform* BoneFor(const RobotItem& item) const;
    void Play(const char* animation, bool loop);

    engine::Vector2 _position{};
};

} // namespace game
