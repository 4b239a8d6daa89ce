/*
 * Plays an animation clip on a UI sprite and checks the result both in the sprite's own values and
 * in the drawn pixels. The clip's tracks find their target by object name below the panel that
 * carries the ClipPlayer, and a FieldRegistry is passed in when the clip is parsed. Atlas and clip
 * parser share the view's log, so the closing check for warnings covers loading as well as
 * playing.
 */
#include "../render/Offscreen.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A clip that drives a toolkit sprite by the short property names: it swaps the picture,
// fades it and moves it above a sibling.
TEST(WidgetClip, ClipsDriveWidgetSpriteAlphaColourAndDepth) {
    Offscreen view;
    auto files = std::make_shared<MemoryFileSource>();
    files->Add("art/red.svg", SolidSvg(40, 40, "#ff0000"));
    files->Add("art/green.svg", SolidSvg(40, 40, "#00ff00"));
    files->Add("art/white.svg", SolidSvg(40, 40, "#ffffff"));
    auto atlas = std::make_shared<Atlas>("art", files, view.log);
    SceneObject& root = view.scene.CreateObject("UI Root");
    root.AddComponent<UIRoot>();
    SceneObject& panel = view.scene.CreateObject("Panel", &root.GetTransform());
    panel.AddComponent<UIPanel>();
    // The name serves twice: as the picture in the atlas and as the object name that the clip's
    // "path" looks up. Renaming an object would leave the tracks without their target.
    auto sprite = [&](const char* name, int depth, float x) -> UISprite& {
        SceneObject& o = view.scene.CreateObject(name, &panel.GetTransform());
        o.GetTransform().SetLocalPosition({x, 0, 0});
        auto& s = o.AddComponent<UISprite>();
        s.SetAtlas(atlas);
        s.SetSpriteName(name);
        s.SetDepth(depth);
        // Larger than the 40 unit pictures, so that the sprites overlap: red spans -30 to 30 and
        // green 10 to 70. The point x = 20 lies in both, x = -10 in red alone.
        s.SetDimensions(60, 60);
        return s;
    };
    UISprite& star = sprite("red", 1, 0);
    sprite("green", 2, 40); // overlaps the star's right part

    FieldRegistry fields;
    auto& player = panel.AddComponent<ClipPlayer>();
    // Playback starts with the explicit Play call below.
    player.PlayAutomatically = false;
    player.AddClip(
        AnimationClip::Parse(std::string_view(R"({"name": "shine", "wrap": "hold", "tracks": [
        {"path": "red", "property": "sprite", "keys": [[0, "red"], [0.5, "white"]]},
        {"path": "red", "property": "alpha", "keys": [[0, 1], [1, 0.5]]},
        {"path": "red", "property": "color", "keys": [[0, "#ffffff"], [1, "#ffff00"]]},
        {"path": "red", "property": "depth", "keys": [[0, 1, "step"], [1, 3]]}]})"),
                             fields, view.log, "shine.json"));
    player.Play("shine");
    view.Step();
    EXPECT_TRUE(Near(view.At(-10, 0), 255, 0, 0));
    EXPECT_TRUE(Near(view.At(20, 0), 0, 255, 0)) << "the green sprite is above at first";
    for (int i = 0; i < 60; ++i)
        view.Step();
    EXPECT_EQ(star.GetSpriteName(), "white");
    // The first depth key is a "step", so the value stays 1 until the key at time 1 and then jumps
    // to 3.
    EXPECT_EQ(star.GetDepth(), 3);
    // White tinted yellow at half alpha over black ("#rrggbb" keys leave the alpha track's value).
    EXPECT_TRUE(Near(view.At(-10, 0), 128, 128, 0, 12));
    // Half of yellow (255, 255, 0) over green (0, 255, 0) gives (127.5, 255, 0); with the old
    // depth order the pixel would still be pure green.
    EXPECT_TRUE(Near(view.At(20, 0), 128, 255, 0, 12))
        << "now above the green one, blended over it";
    EXPECT_EQ(view.log.Count(LogLevel::Warning), 0u);
}

} // namespace
} // namespace engine::test
