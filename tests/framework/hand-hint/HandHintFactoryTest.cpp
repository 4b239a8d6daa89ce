/*
 * Checks that the hand factory picks a template by exact type, places the new hand under its own
 * transform, and returns null with a log entry when no template fits.
 */
#include "framework/hand-hint/HandHintFactory.h"

#include "framework/hand-hint/SwipeHandHint.h"
#include "framework/hand-hint/TapHandHint.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A tap hand made differently; asking for a plain tap hand must not return it.
class BigTapHandHint final : public orvanta::TapHandHint {};

// Builds a prefab shaped like a real hand: a root with the hint of type T on a child. The scale of
// 3 is there to be noticed, as the test expects the factory to bring it back to 1.
template <class T> std::shared_ptr<engine::Prefab> HandTemplate(const char* name) {
    return engine::Prefab::Create(name, [](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale({3, 3, 3});
        root.GetScene().CreateObject("HandHint", &root.GetTransform()).AddComponent<T>();
    });
}

TEST(HandHintFactory, MakesAHandOfExactlyTheAskedTypeUnderItselfOrNone) {
    test::TestWorld world;
    auto& factory = world.Scene().CreateObject("Hands").AddComponent<orvanta::HandHintFactory>();
    factory.GetTransform().SetLocalPosition({50, 60, 0});
    // The derived type is registered first, so a lookup that accepted subclasses would return it
    // for a plain tap hand.
    factory.AddTemplate<BigTapHandHint>(HandTemplate<BigTapHandHint>("Big"));
    factory.AddTemplate<orvanta::TapHandHint>(HandTemplate<orvanta::TapHandHint>("Tap"));

    orvanta::TapHandHint* tap = factory.CreateHint<orvanta::TapHandHint>();
    ASSERT_NE(tap, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type, which the static type of the
    // pointer would hide.
    EXPECT_EQ(typeid(*tap), typeid(orvanta::TapHandHint))
        << "not the derived template listed first";
    engine::Transform* root = tap->GetTransform().GetParent();
    EXPECT_EQ(root->GetParent(), &factory.GetTransform());
    EXPECT_EQ(root->GetLocalScale().x, 1.0f);
    // The factory stands at x 50 and the hand reads 50 in world space, so it sits at the factory's
    // origin.
    EXPECT_EQ(root->GetPosition().x, 50.0f);

    EXPECT_EQ(factory.CreateHint<orvanta::SwipeHandHint>(), nullptr);
    EXPECT_TRUE(world.LogContains("No hand template"));
}

} // namespace
