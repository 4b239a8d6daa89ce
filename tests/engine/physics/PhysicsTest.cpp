#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {
// The strip's arrangement: a floating body, and a spring on a fixed object that pulls a point
// of the body towards the spring's own position.
struct SpringWorld {
    Log log;
    VirtualClock clock;
    Scene scene{log, clock};
    PhysicsWorld* world = nullptr;
    SceneObject* strip = nullptr;
    RigidBody2D* body = nullptr;
    SpringJoint2D* spring = nullptr;

    SpringWorld() {
        log.SetEcho(false);
        scene.Load();
        world = &scene.CreateObject("Physics").AddComponent<PhysicsWorld>();
        strip = &scene.CreateObject("Strip");
        strip->GetTransform().SetLocalPosition({300, 0, 5});
        body = &strip->AddComponent<RigidBody2D>();
        SceneObject& anchor = scene.CreateObject("LeftSpring");
        anchor.GetTransform().SetLocalPosition({0, 0, 0});
        spring = &anchor.AddComponent<SpringJoint2D>();
        spring->ConnectedBody = Ref<RigidBody2D>(*body);
        spring->Frequency = 2;
        spring->DampingRatio = 1;
    }
    // Fixed steps of 1/64 s.
    void StepFixed(int n) {
        scene.GetTime().SetFixedDeltaTime(1.0 / 64);
        for (int i = 0; i < n; ++i)
            scene.Step(1.0 / 64);
    }
    float X() const { return strip->GetTransform().GetPosition().x; }
};
} // namespace

TEST(SpringJoint2D, PullsADisplacedBodyBackTowardItsAnchor) {
    SpringWorld w;
    EXPECT_FALSE(w.spring->IsConnected()) << "the body was connected after the spring was enabled";
    float previous = w.X();
    bool approaching = true;
    for (int i = 0; i < 32; ++i) { // the first half second: steadily closer
        w.StepFixed(1);
        approaching = approaching && w.X() < previous;
        previous = w.X();
    }
    EXPECT_TRUE(w.spring->IsConnected()) << "made at the next step";
    EXPECT_TRUE(approaching);
    EXPECT_LT(w.X(), 150);
    w.StepFixed(128);
    EXPECT_NEAR(w.X(), 0, 2) << "critically damped: it settles at the anchor";
    EXPECT_NEAR(w.strip->GetTransform().GetPosition().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(w.strip->GetTransform().GetPosition().z, 5) << "depth is not physics' business";
}

TEST(SpringJoint2D, AnchorsOnTheConnectedBodyAndDisablingRemovesTheJoint) {
    SpringWorld w;
    // Anchor the spring at the first item's local place (100, 0): that point comes to rest on
    // the spring, so the strip rests at -100.
    w.spring->ConnectedAnchor = {100, 0};
    w.StepFixed(192);
    EXPECT_NEAR(w.X(), -100, 2);

    w.spring->SetEnabled(false);
    EXPECT_FALSE(w.spring->IsConnected());
    w.body->SetVelocity({640, 0});
    w.StepFixed(64);
    EXPECT_NEAR(w.X(), -100 + 640, 5) << "without the spring it keeps its speed";
    w.spring->SetEnabled(true);
    EXPECT_TRUE(w.spring->IsConnected()) << "enabling makes the joint at once";
    w.StepFixed(256);
    EXPECT_NEAR(w.X(), -100, 3);
}

TEST(RigidBody2D, KinematicBodiesFollowTheirTransformAndDynamicOnesTakeOverFromThere) {
    SpringWorld w;
    w.body->SetKinematic(true);
    w.StepFixed(64);
    EXPECT_FLOAT_EQ(w.X(), 300) << "physics does not move a kinematic body";
    EXPECT_FALSE(w.spring->IsConnected()) << "a spring between two unmoving ends waits";
    w.strip->GetTransform().SetLocalPosition({200, 0, 5}); // a finger drags the strip
    w.StepFixed(1);
    EXPECT_NEAR(w.X(), 200, 1e-3f);
    w.body->SetKinematic(false); // let physics act
    w.StepFixed(1);
    EXPECT_LT(w.X(), 200);
    EXPECT_GT(w.X(), 190) << "it starts from where the finger left it, at rest";

    // Moving a dynamic body's transform by code teleports it.
    w.strip->GetTransform().SetLocalPosition({-400, 0, 5});
    w.StepFixed(1);
    EXPECT_GT(w.X(), -400);
    EXPECT_LT(w.X(), -380);
}

TEST(PhysicsWorld, GravityInPixelsAndBodiesMadeBeforeTheWorld) {
    Log log;
    log.SetEcho(false);
    VirtualClock clock;
    Scene scene(log, clock);
    scene.Load();
    scene.GetTime().SetFixedDeltaTime(1.0 / 64);
    SceneObject& ball = scene.CreateObject("Ball");
    auto& body = ball.AddComponent<RigidBody2D>();
    auto& world = scene.CreateObject("Physics").AddComponent<PhysicsWorld>();
    world.SetGravity({0, -640});
    for (int i = 0; i < 64; ++i)
        scene.Step(1.0 / 64);
    // About g t^2 / 2 = 320 pixels after one second (semi-implicit Euler falls a little more).
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, -320, 8);
    EXPECT_NEAR(body.GetVelocity().y, -640, 1);
}

TEST(SpringJoint2D, DestroyingEitherEndOrTheWorldLeavesNothingDangling) {
    {
        SpringWorld w;
        w.StepFixed(4);
        ASSERT_TRUE(w.spring->IsConnected());
        w.scene.Destroy(*w.strip);
        w.StepFixed(4);
        EXPECT_FALSE(w.spring->IsConnected());
    }
    {
        SpringWorld w;
        w.StepFixed(4);
        w.scene.Destroy(w.spring->GetSceneObject());
        w.StepFixed(4);
        w.scene.Destroy(w.world->GetSceneObject());
        w.StepFixed(4);
        w.body->SetKinematic(true); // its world is gone: a no-op, not a crash
        EXPECT_FLOAT_EQ(w.body->GetVelocity().x, 0);
    }
}
