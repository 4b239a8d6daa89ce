/*
 * Ties a body component to the scene's physics world: enabling registers it, disabling removes it,
 * and type and velocity calls reach the Box2D body through the world's record. Without such a
 * body, velocity reads as zero and SetVelocity does nothing, while SetKinematic still stores the
 * flag for CreateBody to use.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

void RigidBody2D::OnEnable() {
    if (!_world) _world = Ref<PhysicsWorld>(GetScene().FindObjectOfType<PhysicsWorld>());
    if (PhysicsWorld* w = _world.Get()) w->Add(*this);
}

void RigidBody2D::OnDisable() {
    if (PhysicsWorld* w = _world.Get()) w->Remove(*this);
    // An empty reference makes the next enable search again, and it is also how
    // PhysicsWorld::OnEnable recognises bodies it should take in.
    _world.Reset();
}

void RigidBody2D::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    PhysicsWorld* w = _world.Get();
    auto* record = w ? w->Find(*this) : nullptr;
    if (!record || !record->body) return;
    b2Body* body = record->body;
    body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    // Box2D resets the mass of a shapeless body when its type changes.
    const b2MassData mass{Mass, {0, 0}, 0};
    body->SetMassData(&mass);
}

Vector2 RigidBody2D::GetVelocity() const {
    PhysicsWorld* w = _world.Get();
    auto* record = w ? w->Find(*this) : nullptr;
    if (!record || !record->body) return {};
    const b2Vec2 v = record->body->GetLinearVelocity();
    return {v.x * PhysicsWorld::PixelsPerMetre, v.y * PhysicsWorld::PixelsPerMetre};
}

void RigidBody2D::SetVelocity(Vector2 velocity) {
    PhysicsWorld* w = _world.Get();
    auto* record = w ? w->Find(*this) : nullptr;
    if (!record || !record->body) return;
    record->body->SetLinearVelocity(
        {velocity.x / PhysicsWorld::PixelsPerMetre, velocity.y / PhysicsWorld::PixelsPerMetre});
}

} // namespace engine
