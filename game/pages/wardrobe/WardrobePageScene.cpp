/*
 * Builds the wardrobe page as a tree of objects: the page component on a panel, the equipment
 * sorting pages share, the background and a set of clothes to copy. The layout file supplies the
 * templates, the marker and start positions and the spots of each kind, and they are copied into
 * the page's public fields. GameScene runs Build as a step of DeferredPages, under a parent that
 * is still inactive, so those fields are filled before the page wakes.
 */
#include "game/pages/wardrobe/WardrobePageScene.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/pages/wardrobe/WardrobeItem.h"
#include "game/pages/wardrobe/WardrobeLayout.h"
#include "game/pages/wardrobe/WardrobePage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"

#include <memory>

namespace game {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;

} // namespace

WardrobePage& WardrobePageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const WardrobeLayout layout =
        WardrobeLayout::Load(*art.files, art.Path(WardrobeLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up piece grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);

    SceneObject& pageObject = scene.CreateObject("Wardrobe", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<WardrobePage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // At wide screens the tray of waiting clothes reaches the bottom edge: the stars go under
    // the wardrobe, left of the tray.
    SortingPageScene::PlaceProgressBar(page, {.XScreenAnchor = 0.35f});
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Comes before the loop, so each piece is created under an inactive parent.
    templates.SetActive(false);
    for (const WardrobeLayout::ItemTemplate& t : layout.Items) {
        // The atlas and t are captured by copy, so the recipe does not depend on the loop's
        // reference or on the local layout.
        auto prefab = Prefab::Create(t.sprite, [atlas, t](SceneObject& root) {
            auto& view = root.AddComponent<UISprite>();
            view.SetAtlas(atlas);
            view.SetSpriteName(t.sprite);
            view.MakePixelPerfect();
            view.SetDepth(ItemBase::DefaultDepth);
            auto& piece = root.AddComponent<WardrobeItem>();
            piece.View = view;
            // The layout's number is used as the enum value as it stands, so the numbering in the
            // file and WardrobeItem::Name have to agree.
            piece.ItemName = static_cast<WardrobeItem::Name>(t.name);
        });
        if (auto* piece =
                prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<WardrobeItem>())
            page.ItemsTemplates.emplace_back(piece);
    }

    page.WardrobeItemsPositions = layout.WardrobeItemsPositions;
    page.StartItemsPositions = layout.StartItemsPositions;
    // The order here is the meaning of the first index of layout.Spots: kind 2, for example, fills
    // ShortsPositions.
    std::vector<TargetPositions>* lists[] = {&page.CapsPositions, &page.JacketsPositions,
                                             &page.ShortsPositions, &page.ShoesPositions};
    // Each inner list becomes one difficulty's entry in file order, so Spots[0][1] ends up as
    // CapsPositions[1], the caps of difficulty 2.
    for (std::size_t kind = 0; kind < WardrobeLayout::KindsCount; ++kind)
        for (const std::vector<Vector2>& spots : layout.Spots[kind])
            lists[kind]->push_back({spots});
    page.RideGroundY = RideGroundY;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
