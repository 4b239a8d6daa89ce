#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class PhysicsWorld;
class RigidBody2D;

// A spring (a Box2D distance joint with stiffness and damping) between this object and a
// connected body. This end is this object's RigidBody2D at Anchor (local pixels), or, with no
// body here, the fixed point Anchor of this object in the world. The other end is
// ConnectedBody at ConnectedAnchor (its local pixels), or the world point ConnectedAnchor.
// Enabling the component creates the joint, disabling it removes it; changed settings or a
// moved fixed end rebuild it at the next step. Between two ends that physics does not move
// (kinematic or fixed) the joint waits: it is made once one end is dynamic.
class SpringJoint2D final : public Component {
public:
    Ref<RigidBody2D> ConnectedBody;
    Vector2 Anchor;
    Vector2 ConnectedAnchor;
    float Distance = 0;     // rest length in pixels
    float Frequency = 1;    // oscillations per second of the spring
    float DampingRatio = 0; // 0: no damping, 1: critical

    // True while the joint exists in the world (from the step after its settings allow it).
    bool IsConnected() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Ref<PhysicsWorld> _world;
};

} // namespace engine
