/*
 * Draws a small skeleton into an offscreen view and reads single pixels back, so a wrong skin,
 * pose, alpha or draw order shows up as a wrong colour. One JSON text describes the bones, slots,
 * skins and animation, and solid-colour SVGs held in memory supply the pictures through an Atlas.
 * Each test changes the component, steps the view and then samples it, since the pixels are those
 * of the latest step. Positions are in world units with y pointing up and the root at (0, 0)
 * unless a test moves the object.
 */
#include "../render/Offscreen.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A body square at the root, a hat above it that only the skins have, and an arm on a bone
// 60 to the right that the "lift" animation turns up by 90 degrees.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "x": 30}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "arm", "bone": "shoulder", "attachment": "arm"},
    {"name": "hat", "bone": "root", "attachment": "hat"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"sprite": "green", "width": 40, "height": 40}},
      "arm": {"arm": {"sprite": "white", "x": 30, "width": 20, "height": 10}}
    },
    "red": {"body": {"body": {"sprite": "red", "width": 40, "height": 40}},
            "hat": {"hat": {"sprite": "blue", "y": 25, "width": 20, "height": 20}}},
    "plain": {"hat": {"hat": {"sprite": "yellow", "y": 40}}}
  },
  "animations": {"lift": {"bones": {"shoulder": {"rotate": [[0, 0], [1, 90]]}}}}
})";

// The pictures go into the file source before the Atlas is built on it. The skeleton pointer does
// not own anything: the component belongs to its object in view.scene, so it must not be used
// after that object is gone.
struct SkeletonDraw : ::testing::Test {
    SkeletonDraw() {
        files->Add("parts/red.svg", SolidSvg(40, 40, "#ff0000"));
        files->Add("parts/green.svg", SolidSvg(40, 40, "#00ff00"));
        files->Add("parts/blue.svg", SolidSvg(20, 20, "#0000ff"));
        files->Add("parts/white.svg", SolidSvg(20, 10, "#ffffff"));
        files->Add("parts/yellow.svg", SolidSvg(16, 16, "#ffff00"));
        atlas = std::make_shared<Atlas>("parts", files, view.log);
        SceneObject& o = view.scene.CreateObject("Character");
        skeleton = &o.AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(
            SkeletonData::Parse(std::string_view(kSkeleton), view.log, "drawn.json"));
        skeleton->SetAtlas(atlas);
    }

    Offscreen view;
    std::shared_ptr<MemoryFileSource> files = std::make_shared<MemoryFileSource>();
    std::shared_ptr<Atlas> atlas;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonDraw, ASkinSwitchChangesTheDrawnAttachments) {
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 255, 0)) << "default skin: the green body";
    // The slot asks for a "hat" attachment that the default skin does not have, so it draws
    // nothing instead of failing.
    EXPECT_TRUE(Near(view.At(0, 30), 0, 0, 0)) << "and no hat";
    // The shoulder sits at x = 30 and the attachment another 30 along it, which puts the arm's
    // middle at 60.
    EXPECT_TRUE(Near(view.At(60, 0), 255, 255, 255)) << "the arm from the default skin";

    skeleton->SetSkin("red");
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0));
    // The hat is 20 high around y = 25 and so spans 15 to 35, while the body ends at 20; at 30
    // only the hat can colour the pixel.
    EXPECT_TRUE(Near(view.At(0, 30), 0, 0, 255));
    EXPECT_TRUE(Near(view.At(60, 0), 255, 255, 255))
        << "parts the skin lacks come from the default";

    // With no body of its own, this skin must bring back the default's green one, not keep the red
    // one of the skin before.
    skeleton->SetSkin("plain");
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(0, 40), 255, 255, 0))
        << "an attachment without a size uses its picture's";
    EXPECT_TRUE(Near(view.At(10, 40), 0, 0, 0)) << "16 units across, so 10 to the side is outside";
}

TEST_F(SkeletonDraw, AlphaFadesTheWholeSkeleton) {
    skeleton->SetSkin("red");
    skeleton->SetAlpha(0.5f);
    view.Step();
    // A full channel at alpha 0.5 gives 0.5 * 255 = 127.5, hence 128. Body, hat and arm are each
    // sampled, as the alpha has to reach parts from the chosen skin and from the default alike.
    EXPECT_TRUE(Near(view.At(0, 0), 128, 0, 0, 12)) << "half the red over the black background";
    EXPECT_TRUE(Near(view.At(0, 30), 0, 0, 128, 12));
    EXPECT_TRUE(Near(view.At(60, 0), 128, 128, 128, 12));
    skeleton->SetAlpha(0);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 0, 0, 0));
    EXPECT_TRUE(Near(view.At(60, 0), 0, 0, 0));
}

TEST_F(SkeletonDraw, PosedPartsMoveWithTheirBonesAndTheObject) {
    // Not looping matters here: once past the last key at time 1 the pose has to stay at 90
    // degrees, however many steps follow.
    skeleton->SetAnimation(0, "lift", false);
    for (int i = 0; i < 70; ++i)
        view.Step();
    // The arm now points up from the shoulder at (30, 0): its middle is at (30, 30).
    EXPECT_TRUE(Near(view.At(30, 30), 255, 255, 255));
    // The arm's old place must be empty, or it was drawn twice or not moved.
    EXPECT_TRUE(Near(view.At(60, 0), 0, 0, 0));
    skeleton->GetTransform().SetLocalPosition({-50, -50, 0});
    skeleton->GetTransform().SetLocalScale({-1, 1, 1}); // mirrored, as rides going left are
    view.Step();
    // The arm's middle (30, 30) is mirrored to (-30, 30) and then moved by (-50, -50), which gives
    // (-80, -20).
    EXPECT_TRUE(Near(view.At(-80, -20), 255, 255, 255));
    EXPECT_TRUE(Near(view.At(-50, -50), 0, 255, 0));
}

TEST_F(SkeletonDraw, SlotsDrawInOrderAndTheSortingOrderPlacesTheSkeletonAmongRenderers) {
    // The red hat overlaps the body's top; it is the later slot, so it is on top.
    files->Add("covers/cover.svg", SolidSvg(100, 100, "#ff00ff"));
    skeleton->SetSkin("red");
    SceneObject& o = view.scene.CreateObject("Cover");
    auto& cover = o.AddComponent<SpriteRenderer>();
    // A second atlas over the same file source, for another folder, so the two renderers share no
    // pictures.
    cover.SetSprite(std::make_shared<Atlas>("covers", files, view.log), "cover");
    cover.SetSortingOrder(5);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 255)) << "the cover at order 5 over the skeleton at 0";
    skeleton->SetSortingOrder(6);
    view.Step();
    EXPECT_TRUE(Near(view.At(0, 0), 255, 0, 0));
    // The body reaches up to y = 20 and the hat down to 15, so 17 lies where both are drawn.
    EXPECT_TRUE(Near(view.At(0, 17), 0, 0, 255)) << "the hat slot over the body slot";
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// Two skeletons of different size draw from one atlas, which has to follow the larger need. At
// scale 2 and x = -60 the big body spans -100 to -20, and its arm has its middle at -60 + 2 * 60 =
// 60 and spans 40 to 80.
TEST_F(SkeletonDraw, SkeletonsSharingAnAtlasRasteriseItAtTheLargestScaleDrawn) {
    SceneObject& big = view.scene.CreateObject("Big");
    big.GetTransform().SetLocalScale({2, 2, 1});
    big.GetTransform().SetLocalPosition({-60, 0, 0});
    auto& second = big.AddComponent<SkeletonAnimation>();
    second.SetSkeletonData(
        SkeletonData::Parse(std::string_view(kSkeleton), view.log, "drawn.json"));
    second.SetAtlas(atlas);
    // The atlas takes some frames to settle on a new scale, so the check waits a little longer
    // than that.
    for (int i = 0; i < Atlas::SettleFrames + 2; ++i)
        view.Step();
    // The expected value goes through the same quantising as the atlas scale instead of being a
    // bare 2.
    EXPECT_FLOAT_EQ(atlas->GetScale(), Texture::QuantiseScale(2));
    // The big one's body (40 units) covers 80 pixels, and its arm sits twice as far out.
    EXPECT_TRUE(Near(view.At(-95, 0), 0, 255, 0));
    EXPECT_TRUE(Near(view.At(75, 0), 255, 255, 255)) << "beyond the small one's arm";
    EXPECT_TRUE(Near(view.At(85, 0), 0, 0, 0));
}

} // namespace
} // namespace engine::test
