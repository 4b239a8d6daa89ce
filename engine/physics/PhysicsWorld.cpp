/*
 * Keeps one record per body and per joint, pairing the component with its Box2D object and with
 * the state last synced: a pose for a body, a configuration for a joint. Each step brings Box2D in
 * line with the components, advances it and copies the dynamic positions back. Components enter
 * and leave through Add and Remove. Destroying a body also destroys the joints attached to it, but
 * their records stay, so SyncJoint can build them again later.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegreesToRadians = 0.017453292519943295f;
constexpr float kPositionEpsilon = 1e-3f; // pixels: smaller moves are round-off, not code

b2Vec2 ToMetres(Vector2 pixels) {
    return {pixels.x / PhysicsWorld::PixelsPerMetre, pixels.y / PhysicsWorld::PixelsPerMetre};
}
Vector2 ToPixels(b2Vec2 metres) {
    return {metres.x * PhysicsWorld::PixelsPerMetre, metres.y * PhysicsWorld::PixelsPerMetre};
}
} // namespace

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Left at the origin with no rotation, the ground body has a local space equal to world space,
    // so world points serve directly as its local anchors.
    b2BodyDef ground;
    ground.type = b2_staticBody;
    _ground = _world->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector2 gravity) {
    _gravity = gravity;
    _world->SetGravity(ToMetres(gravity));
}

void PhysicsWorld::OnEnable() {
    _fixed = GetScene().FixedStepped.Subscribe([this](double dt) { Step(dt); });
    // Bodies and joints enabled before the world join it now.
    std::vector<RigidBody2D*> bodies;
    GetScene().FindObjectsOfType<RigidBody2D>(bodies);
    for (RigidBody2D* b : bodies)
        if (b->IsActiveAndEnabled() && !b->_world) {
            // The component needs this reference to find the world again when it is disabled.
            b->_world = Ref<PhysicsWorld>(*this);
            Add(*b);
        }
    // Joints follow the bodies because adding one syncs it at once, and SyncJoint can only connect
    // bodies that already have records.
    std::vector<SpringJoint2D*> joints;
    GetScene().FindObjectsOfType<SpringJoint2D>(joints);
    for (SpringJoint2D* j : joints)
        if (j->IsActiveAndEnabled() && !j->_world) {
            j->_world = Ref<PhysicsWorld>(*this);
            Add(*j);
        }
}

void PhysicsWorld::OnDisable() {
    // Only the stepping stops here. The records and their Box2D objects stay until OnDestroy.
    _fixed.Release();
}

void PhysicsWorld::OnDestroy() {
    // With the joints gone first, DestroyBody finds none left to take down.
    for (auto& j : _joints)
        DestroyJoint(j);
    for (auto& b : _bodies)
        DestroyBody(b);
    _joints.clear();
    _bodies.clear();
}

PhysicsWorld::BodyRecord* PhysicsWorld::Find(const RigidBody2D& body) {
    for (auto& r : _bodies)
        if (r.owner.Get() == &body) return &r;
    return nullptr;
}

void PhysicsWorld::Add(RigidBody2D& body) {
    if (Find(body)) return;
    // Growing the vector can move the records, so a pointer from Find must not be kept across an
    // Add or a Remove.
    _bodies.push_back({Ref<RigidBody2D>(body), nullptr, {}, 0});
    CreateBody(_bodies.back());
}

void PhysicsWorld::Remove(RigidBody2D& body) {
    for (auto& r : _bodies)
        if (r.owner.Get() == &body) DestroyBody(r);
    std::erase_if(_bodies, [&](const BodyRecord& r) { return r.owner.Get() == &body || !r.owner; });
}

void PhysicsWorld::Add(SpringJoint2D& joint) {
    for (const auto& r : _joints)
        if (r.owner.Get() == &joint) return;
    _joints.push_back({Ref<SpringJoint2D>(joint), nullptr, {}});
    SyncJoint(_joints.back());
}

void PhysicsWorld::Remove(SpringJoint2D& joint) {
    for (auto& r : _joints)
        if (r.owner.Get() == &joint) DestroyJoint(r);
    std::erase_if(_joints,
                  [&](const JointRecord& r) { return r.owner.Get() == &joint || !r.owner; });
}

void PhysicsWorld::CreateBody(BodyRecord& record) {
    RigidBody2D& owner = *record.owner;
    const Transform& t = owner.GetTransform();
    b2BodyDef def;
    def.type = owner._kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = ToMetres(t.GetPosition().XY());
    def.angle = t.GetEulerAngles().z * kDegreesToRadians;
    def.gravityScale = owner.GravityScale;
    def.linearDamping = owner.LinearDamping;
    // A body that may not sleep stays in the simulation even when it has come to rest.
    def.allowSleep = false;
    record.body = _world->CreateBody(&def);
    // Zero rotational inertia keeps the body from turning under any force. Box2D ignores mass data
    // on a kinematic body, so SetKinematic sets it again when the type changes.
    const b2MassData mass{owner.Mass, {0, 0}, 0};
    record.body->SetMassData(&mass);
    // Remembering the starting pose keeps the first PushPose from taking it for a move made by
    // code.
    record.lastPosition = t.GetPosition();
    record.lastAngle = t.GetEulerAngles().z;
}

void PhysicsWorld::DestroyBody(BodyRecord& record) {
    if (!record.body) return;
    // Box2D removes the body's joints with it; forget them first.
    for (auto& j : _joints)
        if (j.joint && (j.config.bodyA == record.body || j.config.bodyB == record.body))
            DestroyJoint(j);
    _world->DestroyBody(record.body);
    record.body = nullptr;
}

void PhysicsWorld::DestroyJoint(JointRecord& record) {
    if (!record.joint) return;
    _world->DestroyJoint(record.joint);
    record.joint = nullptr;
    // Clearing the configuration also drops its body pointers, which may be about to become
    // invalid.
    record.config = {};
}

// Works out the configuration the component asks for now and compares it with the one the joint
// was built from. An unchanged joint is kept, along with the impulses Box2D carries over between
// steps; any difference destroys it and builds a new one.
void PhysicsWorld::SyncJoint(JointRecord& record) {
    SpringJoint2D* owner = record.owner.Get();
    JointConfig want;
    bool possible = owner && owner->IsActiveAndEnabled();
    if (possible) {
        if (RigidBody2D* own = owner->GetComponent<RigidBody2D>()) {
            // A body without a record, such as a disabled one, leaves the pointer null, and the
            // joint is then taken down until the body returns.
            const BodyRecord* r = Find(*own);
            want.bodyA = r ? r->body : nullptr;
            want.anchorA = owner->Anchor / PixelsPerMetre;
        } else {
            // The fixed point is worked out anew on each sync, so moving this object changes
            // anchorA and causes a rebuild.
            want.bodyA = _ground;
            want.anchorA =
                owner->GetTransform().TransformPoint(Vector3(owner->Anchor)).XY() / PixelsPerMetre;
        }
        if (RigidBody2D* other = owner->ConnectedBody.Get()) {
            const BodyRecord* r = Find(*other);
            want.bodyB = r ? r->body : nullptr;
        } else {
            want.bodyB = _ground;
        }
        want.anchorB = owner->ConnectedAnchor / PixelsPerMetre;
        // Box2D's distance joint needs mass at one end at least (it gives NaN otherwise), and
        // between two bodies physics does not move it would do nothing anyway.
        possible =
            want.bodyA && want.bodyB && want.bodyA != want.bodyB &&
            (want.bodyA->GetType() == b2_dynamicBody || want.bodyB->GetType() == b2_dynamicBody);
    }
    if (possible) {
        // The default Distance of 0 is raised to Box2D's smallest meaningful length, so the rest
        // length stays positive.
        want.length = std::max(owner->Distance / PixelsPerMetre, b2_linearSlop);
        // Stiffness and damping depend on the masses of both bodies, so a body that changes type
        // also changes the configuration. For one dynamic body of mass 1 on the ground at
        // frequency 1, stiffness is (2 * pi)^2, about 39.5.
        b2LinearStiffness(want.stiffness, want.damping, owner->Frequency, owner->DampingRatio,
                          want.bodyA, want.bodyB);
    }
    if (!possible) {
        DestroyJoint(record);
        return;
    }
    if (record.joint && record.config == want) return;
    DestroyJoint(record);
    b2DistanceJointDef def;
    def.bodyA = want.bodyA;
    def.bodyB = want.bodyB;
    def.localAnchorA = {want.anchorA.x, want.anchorA.y};
    def.localAnchorB = {want.anchorB.x, want.anchorB.y};
    def.length = want.length;
    // The widest possible limits leave the spring alone to hold the length; equal limits would
    // make the joint rigid.
    def.minLength = 0;
    def.maxLength = b2_maxFloat;
    def.stiffness = want.stiffness;
    def.damping = want.damping;
    record.joint = _world->CreateJoint(&def);
    record.config = want;
}

void PhysicsWorld::PushPose(BodyRecord& record) {
    const RigidBody2D& owner = *record.owner;
    const Transform& t = owner.GetTransform();
    const Vector3 p = t.GetPosition();
    const float angle = t.GetEulerAngles().z;
    // The last pose includes what the previous step wrote back, so a larger difference means
    // something else moved the transform.
    const bool moved = Vector3::Distance(p, record.lastPosition) > kPositionEpsilon ||
                       std::abs(angle - record.lastAngle) > 1e-3f;
    if (owner._kinematic || moved)
        record.body->SetTransform(ToMetres(p.XY()), angle * kDegreesToRadians);
    record.lastPosition = p;
    record.lastAngle = angle;
}

void PhysicsWorld::Step(double seconds) {
    std::erase_if(_bodies, [](const BodyRecord& r) { return !r.owner; });
    for (auto& r : _bodies) {
        if (!r.owner->IsActiveAndEnabled()) continue;
        if (!r.body) CreateBody(r);
        PushPose(r);
    }
    std::erase_if(_joints, [this](JointRecord& r) {
        if (r.owner) return false;
        DestroyJoint(r);
        return true;
    });
    // Joints are synced after the bodies are created and posed but before Box2D steps, so changed
    // settings already act in this step.
    for (auto& j : _joints)
        SyncJoint(j);

    _world->Step(static_cast<float>(seconds), VelocityIterations, PositionIterations);

    for (auto& r : _bodies) {
        if (!r.body || r.owner->_kinematic || !r.owner->IsActiveAndEnabled()) continue;
        Transform& t = r.owner->GetTransform();
        const Vector2 p = ToPixels(r.body->GetPosition());
        // Physics works in the XY plane, so the transform keeps its own z.
        t.SetPosition({p.x, p.y, t.GetPosition().z});
        // Reading the position back from the transform gives the value PushPose will compare with,
        // so this write does not count as a move.
        r.lastPosition = t.GetPosition();
    }
}

} // namespace engine
