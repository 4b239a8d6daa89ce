/*
 * Builds the toys page as a tree of scene objects and returns its page component with references,
 * templates and positions filled in. The layout and one shared atlas are made first, because the
 * rows, toys and boxes after them draw on both. Boxes and icons hang under the content object that
 * the sorting equipment returns, while the templates hang under the page object itself. The layout
 * lives only as long as the build, so the page gets its own copies of the position lists.
 */
#include "game/pages/toys/ToysPageScene.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/pages/toys/Box.h"
#include "game/pages/toys/Toy.h"
#include "game/pages/toys/ToysIconsController.h"
#include "game/pages/toys/ToysLayout.h"
#include "game/pages/toys/ToysPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"

#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10; // below the toys that sink into the first box (depth 0)
constexpr int ShelfDepth = 1;
constexpr int IconDepth = 2;

// The atlas is set before the sprite name, and both before the pixel-perfect sizing, which needs a
// chosen picture to size to. The template builders below keep the same order.
UISprite& MakeSprite(Scene& scene, Transform& parent, const std::shared_ptr<Atlas>& atlas,
                     const std::string& name, const std::string& sprite, int depth) {
    auto& picture = scene.CreateObject(name, &parent).AddComponent<UISprite>();
    picture.SetAtlas(atlas);
    picture.SetSpriteName(sprite);
    picture.MakePixelPerfect();
    picture.SetDepth(depth);
    return picture;
}

// One row of wave icons on its shelf; hidden until the level picks it.
SceneObject& MakeIconsRow(Scene& scene, Transform& parent, const std::shared_ptr<Atlas>& atlas,
                          const char* name, const char* shelf, const std::vector<Vector2>& places,
                          std::vector<Ref<UISprite>>& icons) {
    SceneObject& row = scene.CreateObject(name, &parent);
    SceneObject& board =
        MakeSprite(scene, row.GetTransform(), atlas, "Shelf", shelf, ShelfDepth).GetSceneObject();
    board.GetTransform().SetLocalPosition({0, -95, 0});
    // Icon i stands at places[i] and is appended to the caller's list, so list order is place
    // order. Sprite names count from 1: the first place gives object "Icon 0" with sprite "1", the
    // third "Icon 2" with sprite "3".
    for (std::size_t i = 0; i < places.size(); ++i) {
        UISprite& icon = MakeSprite(scene, row.GetTransform(), atlas, "Icon " + std::to_string(i),
                                    std::to_string(i + 1), IconDepth);
        icon.GetTransform().SetLocalPosition({places[i].x, places[i].y, 0});
        icons.emplace_back(icon);
    }
    row.SetActive(false);
    return row;
}

} // namespace

ToysPage& ToysPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const ToysLayout layout =
        ToysLayout::Load(*art.files, art.Path(ToysLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up toy grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);

    SceneObject& pageObject = scene.CreateObject("Toys", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<ToysPage>();
    // The page component has to exist by now, since the equipment receives both it and its object.
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The boxes stand in front of the room; the toys' container was made by the equipment.
    SceneObject& boxes = scene.CreateObject("Boxes", &content.GetTransform());
    page.BoxesContainer = boxes.GetTransform();

    SceneObject& iconsObject = scene.CreateObject("Icons", &content.GetTransform());
    // Moves both rows at once, as they are children of this object. A shelf sits 95 below its
    // row's origin, so its own origin ends up at 440 - 95 = 345 in the content's frame.
    iconsObject.GetTransform().SetLocalPosition({0, IconsRowY, 0});
    auto& icons = iconsObject.AddComponent<ToysIconsController>();
    // Row order matters: the row of three is container 0 and fills Icons, the row of four is
    // container 1 and fills IconsHard. Swapping the calls would part the containers from their
    // icon lists.
    icons.IconsContainers.emplace_back(MakeIconsRow(scene, iconsObject.GetTransform(), atlas,
                                                    "Row of three", "toys_shelf_3",
                                                    layout.IconsPositions, icons.Icons));
    icons.IconsContainers.emplace_back(MakeIconsRow(scene, iconsObject.GetTransform(), atlas,
                                                    "Row of four", "toys_shelf_4",
                                                    layout.IconsHardPositions, icons.IconsHard));
    page.IconsController = icons;

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before the first template is created, so that every template is placed under an
    // inactive parent from the start.
    templates.SetActive(false);
    for (const ToysLayout::ToyTemplate& t : layout.Toys) {
        // Atlas and template entry are captured by value. The page copies toys from this prefab
        // later, when the loop variable and the layout are gone, so a reference here would dangle.
        auto prefab = Prefab::Create(t.sprite, [atlas, t](SceneObject& root) {
            auto& view = root.AddComponent<UISprite>();
            view.SetAtlas(atlas);
            view.SetSpriteName(t.sprite);
            view.MakePixelPerfect();
            view.SetDepth(ItemBase::DefaultDepth);
            auto& toy = root.AddComponent<Toy>();
            toy.View = view;
            toy.Type = static_cast<Toy::ToyType>(t.type);
            // The layout's number is cast directly, so it must follow the enum, which starts at 1:
            // 1 is Green and 4 is Blue.
            toy.Color = static_cast<ToysPage::Color>(t.color);
            toy.TargetRotation = t.targetRotation;
        });
        if (Toy* toy = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Toy>())
            page.ToysTemplates.emplace_back(toy);
    }
    // The page draws box templates by index; one per colour.
    page.BoxesTemplates.resize(layout.Boxes.size());
    // Slot i always belongs to layout.Boxes[i]. The list is sized beforehand and written by index,
    // so a prefab without a Box would not shift the later entries, unlike the toy list, which just
    // skips one.
    for (std::size_t i = 0; i < layout.Boxes.size(); ++i) {
        const ToysLayout::BoxTemplate& b = layout.Boxes[i];
        auto prefab = Prefab::Create(b.sprite, [atlas, b](SceneObject& root) {
            auto& front = root.AddComponent<UISprite>();
            front.SetAtlas(atlas);
            front.SetSpriteName(b.sprite);
            front.MakePixelPerfect();
            root.AddComponent<Box>().Color = static_cast<ToysPage::Color>(b.color);
        });
        page.BoxesTemplates[i] =
            prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Box>();
    }

    page.RideGroundY = RideGroundY;
    // Easy and hard sets are both handed over; the choice between them is left to the page.
    page.EasyBoxesPositions = layout.EasyBoxesPositions;
    page.HardBoxesPositions = layout.HardBoxesPositions;
    page.EasyToysStartPositions = layout.EasyToysStartPositions;
    page.HardToysStartPositions = layout.HardToysStartPositions;
    page.EasyToysPositions = layout.EasyToysPositions;
    page.HardToysPositions = layout.HardToysPositions;
    // Comes last, once the page's whole tree, templates included, is in place.
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
