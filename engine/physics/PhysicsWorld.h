#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2Joint;

namespace engine {

class RigidBody2D;
class SpringJoint2D;

// The 2D physics simulation (Box2D), stepped in the scene's fixed step. It holds every Box2D
// object; rigid bodies and joints find the first world in the scene when they are enabled.
// Positions are world pixels, converted with PixelsPerMetre so Box2D works in metres.
//
// Each fixed step: bodies that are kinematic take their transform's pose, dynamic bodies take
// it too if code moved the transform since the last step; joints are (re)built to match their
// settings; Box2D steps; dynamic bodies write their position back to their transforms.
// Bodies have no shapes (the game needs no collisions): they carry a mass and never turn.
class PhysicsWorld final : public Component {
public:
    static constexpr float PixelsPerMetre = 100;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // Pixels per second squared; none by default (the strip floats).
    void SetGravity(Vector2 gravity);
    Vector2 GetGravity() const { return _gravity; }
    int VelocityIterations = 8;
    int PositionIterations = 3;

    // Runs one step now (the scene calls it from its fixed step).
    void Step(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RigidBody2D;
    friend class SpringJoint2D;

    struct BodyRecord {
        Ref<RigidBody2D> owner;
        b2Body* body = nullptr; // owned by _world
        Vector3 lastPosition;
        float lastAngle = 0;
    };
    struct JointConfig {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        Vector2 anchorA, anchorB; // metres, in each body's space
        float length = 0, stiffness = 0, damping = 0;
        bool operator==(const JointConfig&) const = default;
    };
    struct JointRecord {
        Ref<SpringJoint2D> owner;
        b2Joint* joint = nullptr; // owned by _world
        JointConfig config;
    };

    void Add(RigidBody2D& body);
    void Remove(RigidBody2D& body);
    void Add(SpringJoint2D& joint);
    void Remove(SpringJoint2D& joint);
    BodyRecord* Find(const RigidBody2D& body);
    void CreateBody(BodyRecord& record);
    void DestroyBody(BodyRecord& record);
    void DestroyJoint(JointRecord& record);
    void SyncJoint(JointRecord& record);
    void PushPose(BodyRecord& record);

    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr; // a static body at the origin for fixed anchors
    Vector2 _gravity{};
    std::vector<BodyRecord> _bodies;
    std::vector<JointRecord> _joints;
    Subscription _fixed;
};

} // namespace engine
