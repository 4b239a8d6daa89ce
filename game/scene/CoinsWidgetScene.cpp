/*
 * Puts the coins widget together under a given parent: the plate, tap area, clip player and
 * CoinsWidget component share one object, while the coin and the count are its children. The
 * component does none of the searching itself; Build hands it the label, the clips, the collider
 * and the flying coin's template. The caller picks the depth of the plate, and the other sprites
 * are stacked from it.
 */
#include "game/scene/CoinsWidgetScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/sorting-core/CoinsWidget.h"

namespace game {

using namespace engine;

namespace {
// The registry starts fresh for each clip, and no component fields are registered in it here.
std::shared_ptr<const AnimationClip> LoadClip(const SceneArt& art, const char* relative) {
    FieldRegistry fields;
    return AnimationClip::LoadFile(art.Path(relative), fields, *art.log);
}
} // namespace

CoinsWidget& CoinsWidgetScene::Build(Scene& scene, Transform& parent, const SceneArt& art,
                                     const std::shared_ptr<Atlas>& atlas, Vector2 position, int depth) {
    SceneObject& widget = scene.CreateObject("CoinsWidget", &parent);
    widget.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto& coins = widget.AddComponent<CoinsWidget>();
    auto& plate = widget.AddComponent<UISprite>();
    plate.SetAtlas(atlas);
    plate.SetSpriteName("coins_plate");
    plate.MakePixelPerfect();
    // The lowest of the widget's depths. With depth 10 the plate is at 10, the coin at 11, the
    // count at 12 and a flying coin at 15, so a neighbour meant to stay above it all needs more
    // than depth + 5.
    plate.SetDepth(depth);
    SceneKit::Sprite(SceneKit::Child(widget, "Coin", {-95, 2}), atlas, "coin", depth + 1).MakePixelPerfect();
    SceneObject& labelObject = SceneKit::Child(widget, "Label", {40, 0});
    auto& label = labelObject.AddComponent<UILabel>();
    label.SetFontSize(84);
    label.SetDimensions(170, 100);
    // Channels run from 0 to 1: 0x3a is 58, and 58 / 255 is about 0.23. The f suffix matters, as
    // whole-number division would give 0.
    label.SetColor({0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1});
    label.SetAlignment(TextAlignment::Center);
    label.SetDepth(depth + 2);
    coins.Label = label;
    auto& clips = widget.AddComponent<ClipPlayer>();
    clips.PlayAutomatically = false;
    clips.AddClip(LoadClip(art, "Clips/CoinsWidget/widget_add_coin_anim.json"));
    clips.AddClip(LoadClip(art, "Clips/CoinsWidget/widget_anim.json"));
    coins.Animation = clips;
    auto& collider = widget.AddComponent<BoxCollider>();
    collider.SetSize({320, 130, 0});
    coins.TapCollider = collider;
    // Runs whenever a coin is made from the template, after Build has returned, hence the copies
    // of atlas and depth.
    coins.CoinTemplate = Prefab::Create("FlyingCoin", [atlas, depth](SceneObject& o) {
        auto& picture = o.AddComponent<UISprite>();
        picture.SetAtlas(atlas);
        picture.SetSpriteName("coin");
        picture.MakePixelPerfect();
        picture.SetDepth(depth + 5);
    });
    return coins;
}

} // namespace game
