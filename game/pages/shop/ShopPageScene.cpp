#include "game/pages/shop/ShopPageScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/pages/shop/Shop.h"
#include "game/pages/shop/ShopItem.h"
#include "game/pages/shop/ShopLayout.h"
#include "game/pages/shop/ShopPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game::shop {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
constexpr int ShelfDepth = 0; // behind the goods placed on it (Shop::PlacedDepth)
constexpr int BurstOrder = ItemBase::DefaultDepth + 1;

} // namespace

ShopPage& ShopPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const ShopLayout layout = ShopLayout::Load(*art.files, art.Path(ShopLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up article grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);

    SceneObject& pageObject = scene.CreateObject("Shop", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<ShopPage>();
    page.RideGroundY = RideGroundY;
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // The waiting articles stand along the bottom edge: the stars go along the top one,
    // between the outer shelves and above the signs as they jump.
    SortingPageScene::PlaceProgressBar(
        page, {.Layout = orvanta::ProgressBarLayout::TopOfScreen, .Scale = 0.7f});
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The shelves stand in the articles' frame: their container sits at the content's origin.
    SceneObject& shelves = SceneKit::Child(content, "Shelves");
    for (const ShopLayout::Shelf& s : layout.Shelves) {
        const std::string name = ShelfSpritePrefix + std::to_string(s.type);
        SceneObject& shelfObject = SceneKit::Child(shelves, name, s.position);
        SceneKit::Sprite(shelfObject, atlas, name.c_str(), ShelfDepth).MakePixelPerfect();
        auto& shelf = shelfObject.AddComponent<Shop>();
        shelf.Type = static_cast<ShopPage::ShopType>(s.type);
        page.ShopParts.emplace_back(shelf);
    }

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    templates.SetActive(false);
    const FieldRegistry fields;
    std::shared_ptr<const AnimationClip> sway = AnimationClip::LoadFile(art.Path(SwayClip), fields, *art.log);
    for (const ShopLayout::Article& a : layout.Articles) {
        auto prefab = Prefab::Create(a.sprite, [atlas, a, sway](SceneObject& root) {
            // The picture sits on its own child, so the idle sway turns it alone.
            auto& view = SceneKit::Child(root, "View").AddComponent<UISprite>();
            view.SetAtlas(atlas);
            view.SetSpriteName(a.sprite);
            view.MakePixelPerfect();
            view.SetDepth(ItemBase::DefaultDepth);
            auto& item = root.AddComponent<ShopItem>();
            item.View = view;
            item.Type = static_cast<ShopPage::ShopType>(a.type);
            item.Scale = a.scale;
            item.RotationZ = a.rotationZ;
            item.TargetPosition = a.targetPosition;
            auto& idle = root.AddComponent<ClipPlayer>();
            idle.PlayAutomatically = false;
            if (sway) idle.AddClip(sway);
            item.HasIdleAnimation = sway != nullptr;
            item.IdleAnimation = idle;
        });
        if (ShopItem* item = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<ShopItem>())
            page.ItemsTemplates.emplace_back(item);
    }
    page.StartItemsPositions = layout.StartItemsPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::shop
