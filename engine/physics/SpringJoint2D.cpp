/*
 * Registers the spring with the scene's physics world while enabled. The world builds and rebuilds
 * the Box2D joint itself, and IsConnected looks in its records for whether one exists now.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void SpringJoint2D::OnEnable() {
    if (!_world) _world = Ref<PhysicsWorld>(GetScene().FindObjectOfType<PhysicsWorld>());
    if (PhysicsWorld* w = _world.Get()) w->Add(*this);
}

void SpringJoint2D::OnDisable() {
    if (PhysicsWorld* w = _world.Get()) w->Remove(*this);
    _world.Reset();
}

bool SpringJoint2D::IsConnected() const {
    PhysicsWorld* w = _world.Get();
    if (!w) return false;
    for (const auto& r : w->_joints)
        if (r.owner.Get() == this) return r.joint != nullptr;
    return false;
}

} // namespace engine
