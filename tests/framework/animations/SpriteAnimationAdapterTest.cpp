/*
 * Checks that the adapter passes its animated fields on to the sprite beside it, and only when
 * they change. The test writes the adapter's public fields, steps a frame and reads the sprite, so
 * it can tell a forwarded value from one left alone.
 */
#include "framework/animations/SpriteAnimationAdapter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using orvanta::SpriteAnimationAdapter;

TEST(SpriteAnimationAdapter, ForwardsDepthFrameAndTintWhenTheyChange) {
    test::TestWorld w;
    engine::SceneObject& panelObject = w.Scene().CreateObject("Panel");
    panelObject.AddComponent<engine::UIPanel>();
    engine::SceneObject& o = w.Scene().CreateObject("Star", &panelObject.GetTransform());
    auto& sprite = o.AddComponent<engine::UISprite>();
    sprite.SetSpriteName("star_0");
    sprite.SetDepth(4);
    auto& adapter = o.AddComponent<SpriteAnimationAdapter>();
    adapter.Color = {1, 0.5f, 0.5f, 1};
    // At creation the tint goes straight to the sprite.
    engine::SceneObject& lateObject = w.Scene().CreateObject("Late", &panelObject.GetTransform());
    // Switched off before the components are added, so the tint is already set when activation
    // runs the adapter's start. No frame is stepped before the check.
    lateObject.SetActive(false);
    auto& late = lateObject.AddComponent<engine::UISprite>();
    lateObject.AddComponent<SpriteAnimationAdapter>().Color = {0, 1, 0, 1};
    lateObject.SetActive(true);
    EXPECT_EQ(late.GetColor(), (engine::Color{0, 1, 0, 1}));

    w.StepFrames(1);
    EXPECT_EQ(sprite.GetDepth(), 4) << "an unchanged depth (0) is not forwarded";
    EXPECT_EQ(sprite.GetSpriteName(), "star_0");

    auto texture = engine::Texture::Create(8, 8, "sheet");
    adapter.Sprite = std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, 8, 8}, "star_1");
    adapter.Depth = 7.9f;
    adapter.Color = {0.2f, 0.4f, 0.6f, 0.5f};
    w.StepFrames(1);
    EXPECT_EQ(sprite.GetDepth(), 7) << "truncated toward zero";
    EXPECT_EQ(sprite.GetSpriteName(), "star_1");
    EXPECT_EQ(sprite.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));

    // A change below the threshold is not forwarded.
    sprite.SetColor({0, 0, 0, 1});
    adapter.Color = {0.2f, 0.4f, 0.6f, 0.500001f};
    w.StepFrames(1);
    EXPECT_EQ(sprite.GetColor(), (engine::Color{0, 0, 0, 1}));
}
