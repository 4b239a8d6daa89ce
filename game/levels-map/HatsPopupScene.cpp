/*
 * Builds the prefab of the hats popup. Build loads the atlases, the skeleton and the bar's clip
 * once, and the function given to Prefab::Create assembles the objects around them and hands each
 * part to HatsPopup through its public fields. The tap collider and the bar start switched off,
 * and HatsPopup turns them on when its state calls for it. A skeleton or clip that did not load is
 * left out, and the rest is still built.
 */
#include "game/levels-map/HatsPopupScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/levels-map/HatsPopup.h"
#include "game/levels-map/MapPopupFrame.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"

#include <string>
#include <vector>

namespace game {

using namespace engine;

namespace {
// Bytes scaled to the range 0 to 1: 0x3a is 58, and 58 / 255 is about 0.227.
constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};
// The sprites' left edges and the small box's place are derived from this width, so a change here
// moves them along.
constexpr float BarWidth = 820;
constexpr float BarHeight = 84;


// Both copies of the progress text come from here, so they share size and alignment and their
// digits line up; only colour and depth differ.
UILabel& Digits(SceneObject& object, Color color, int depth) {
    auto& label = object.AddComponent<UILabel>();
    label.SetColor(color);
    label.SetFontSize(62);
    label.SetDimensions(600, 80);
    label.SetAlignment(TextAlignment::Center);
    label.SetDepth(depth);
    return label;
}
} // namespace

std::shared_ptr<Prefab> HatsPopupScene::Build(const SceneArt& art) {
    auto atlas = art.MakeAtlas(MapPopupFrame::Atlas);
    const std::string skeletonFolder = std::string("Skeletons/") + SkeletonName;
    auto skeletonAtlas =
        art.MakeAtlas(std::vector<std::string>{skeletonFolder, "Art/Plimo", "Art/Hats"});
    // Plimo's jump stretches its parts by up to about 3%: packed once with room for it.
    skeletonAtlas->SetZoom(1.05f);
    // May be null after a failed load, so it is tested before it is given to the skeleton.
    std::shared_ptr<const SkeletonData> data =
        SkeletonData::LoadFile(art.Path(skeletonFolder + ".json"), *art.log);
    FieldRegistry fields;
    std::shared_ptr<const AnimationClip> clip =
        AnimationClip::LoadFile(art.Path(std::string("Clips/") + BarClip + ".json"), fields, *art.log);

    // Everything is captured by value: the function does not depend on Build's argument staying
    // alive, and the shared pointers keep the loaded assets alive for it.
    return Prefab::Create("HatsPopup", [art, atlas, skeletonAtlas, data, clip](SceneObject& root) {
        auto& popup = root.AddComponent<HatsPopup>();
        UISprite& card = MapPopupFrame::Build(root, popup, art, atlas);
        // Parent of the skeleton and the progress group, so the card's scale applies to them too.
        SceneObject& cardObject = card.GetSceneObject();

        // Plimo (or the gift box) stands on the card's lower part; the box is tapped anywhere
        // over it, and Plimo's hat may rise a little out of the card when it jumps.
        SceneObject& skeleton = SceneKit::Child(cardObject, "Skeleton");
        skeleton.GetTransform().SetLocalPosition({0, -310, 0});
        skeleton.GetTransform().SetLocalScale({1.4f, 1.4f, 1});
        auto& animation = skeleton.AddComponent<SkeletonAnimation>();
        if (data) animation.SetSkeletonData(data);
        animation.SetAtlas(skeletonAtlas);
        skeleton.AddComponent<UIRendererSort>().SetWidget(&card);
        // An empty widget over the card, so a tap on the box finds the box and not the veil.
        skeleton.AddComponent<UIWidget>().SetDepth(3);
        auto& collider = skeleton.AddComponent<BoxCollider>();
        // In the skeleton's own units, which its scale of 1.4 enlarges: on the card the area is
        // 616 by 560. Its centre lies 160 * 1.4 = 224 above the skeleton's origin, at -310 + 224 =
        // -86, so it reaches from -366 to 194 in height.
        collider.SetSize({440, 400, 0});
        collider.SetCenter({0, 160, 0});
        // HatsPopup::Init switches it on only when a hat is waiting.
        collider.SetEnabled(false);
        popup.Skeleton = &animation;
        popup.SkeletonCollider = &collider;
        popup.SkeletonButton = &skeleton.AddComponent<orvanta::UIButtonSimple>();

        SceneObject& place = SceneKit::Child(cardObject, "Progress");
        // Shifted left to make room for the small box. On the card the bar runs from -450 to 370,
        // and the box, centred at -40 + 470 = 430, runs from 355 to 505, slightly over the bar's
        // end.
        place.GetTransform().SetLocalPosition({-40, -400, 0});
        SceneObject& bar = SceneKit::Child(place, "ProgressBar");
        auto& progress = bar.AddComponent<UIProgressBar>();
        SceneObject& backObject = SceneKit::Child(bar, "Background");
        // With a left pivot the sprite's left edge sits at its object's position, so moving it by
        // half the width, -410, centres the bar on its parent. The fill below is placed the same
        // way to cover the same track.
        backObject.GetTransform().SetLocalPosition({-BarWidth / 2, 0, 0});
        // Depths rise from back to front: track 4, fill 5, dark digits 6, light digits 7, small
        // box 8.
        UISprite& back = SceneKit::Sprite(backObject, atlas, "hats_bar_back", 4);
        back.SetType(UISprite::Type::Sliced);
        back.SetPivot(UIPivot::Left);
        back.SetDimensions(BarWidth, BarHeight);
        SceneObject& fillObject = SceneKit::Child(bar, "Foreground");
        fillObject.GetTransform().SetLocalPosition({-BarWidth / 2, 0, 0});
        UISprite& fill = SceneKit::Sprite(fillObject, atlas, "hats_bar_fill", 5);
        fill.SetType(UISprite::Type::Sliced);
        fill.SetPivot(UIPivot::Left);
        fill.SetDimensions(BarWidth, BarHeight);
        progress.SetBackground(&back);
        progress.SetForeground(&fill);
        popup.ProgressBar = &progress;

        // Light digits over a dark copy a little below: readable on the fill and on the track.
        SceneObject& maskObject = SceneKit::Child(bar, "ProgressLabelMask");
        // Against the light label at (0, 2), the dark copy ends up 4 units to the right and 4
        // down.
        maskObject.GetTransform().SetLocalPosition({4, -2, 0});
        popup.ProgressLabelMask = &Digits(maskObject, Ink, 6);
        SceneObject& labelObject = SceneKit::Child(bar, "ProgressLabel");
        labelObject.GetTransform().SetLocalPosition({0, 2, 0});
        popup.ProgressLabel = &Digits(labelObject, {1, 1, 1, 1}, 7);

        // A child of the bar, so it stays hidden while the bar is off and moves along with it.
        SceneObject& box = SceneKit::Child(bar, "SmallBox");
        box.GetTransform().SetLocalPosition({BarWidth / 2 + 60, 14, 0});
        SceneKit::Sprite(box, atlas, "hats_small_box", 8).SetDimensions(150, 150);
        popup.SmallBox = &box;

        auto& player = bar.AddComponent<ClipPlayer>();
        // Switching the bar on must not start the clip: HatsPopup also shows the bar without an
        // entrance, and calls Play itself when it wants one.
        player.PlayAutomatically = false;
        if (clip) player.AddClip(clip);
        popup.ProgressBarAnimation = &player;
        bar.SetActive(false); // until the popup shows the progress
        SceneKit::ListPageArt(root);
    });
}

} // namespace game
