#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class PhysicsWorld;

// A body in the first PhysicsWorld of the scene. Kinematic: code (or a storyboard) moves the
// transform and the body follows, physics does not move it. Dynamic: forces and joints move
// it and its transform follows after each step. Settings are read when the body is created
// (on enable); the kinematic switch and the velocity work at any time.
class RigidBody2D final : public Component {
public:
    float Mass = 1;
    float GravityScale = 1;
    float LinearDamping = 0;

    bool IsKinematic() const { return _kinematic; }
    // Switching either way stops the body, so it neither drifts as a kinematic body nor
    // leaves with a speed it never had.
    void SetKinematic(bool kinematic);

    // Pixels per second.
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Ref<PhysicsWorld> _world;
    bool _kinematic = false;
};

} // namespace engine
