/*
 * Describes the reward popup as a prefab whose recipe adds the RewardPopup component, has
 * MapPopupFrame build the shared frame, and hangs the mascot picture and the medal on the card.
 */
#include "game/levels-map/RewardPopupScene.h"
#include "game/scene/SceneKit.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/levels-map/RewardPopup.h"
#include "game/levels-map/MapPopupFrame.h"
#include "game/scene/SceneArt.h"

namespace game {

using namespace engine;

std::shared_ptr<Prefab> RewardPopupScene::Build(const SceneArt& art) {
    auto atlas = art.MakeAtlas(MapPopupFrame::Atlas);
    // The recipe holds its own copies of art and the atlas pointer, so it does not depend on the
    // caller's art, and the popups it builds share one atlas.
    return Prefab::Create("RewardPopup", [art, atlas](SceneObject& root) {
        // Added first because the frame's Build fills this component's fields.
        auto& popup = root.AddComponent<RewardPopup>();
        UISprite& card = MapPopupFrame::Build(root, popup, art, atlas);
        Scene& scene = root.GetScene();

        SceneObject& view = scene.CreateObject("PlimoView", &card.GetTransform());
        view.GetTransform().SetLocalPosition({-230, -30, 0});
        auto& picture = view.AddComponent<UITexture>();
        picture.SetDimensions(820, 820); // the pictures are 700 x 700, drawn a little larger
        picture.SetDepth(3);
        popup.PlimoView = &picture;

        SceneObject& badge = scene.CreateObject("Badge", &card.GetTransform());
        badge.GetTransform().SetLocalPosition({370, 0, 0});
        auto& medal = badge.AddComponent<UISprite>();
        medal.SetAtlas(atlas);
        medal.SetSpriteName("popup_Badges_1");
        medal.SetDimensions(390, 450);
        // The picture spans x -640 to 180 and the medal 175 to 565, so they overlap by 5 units and
        // the higher depth puts the medal on top.
        medal.SetDepth(4);
        popup.Badge = &medal;
        SceneKit::ListPageArt(root);
    });
}

} // namespace game
