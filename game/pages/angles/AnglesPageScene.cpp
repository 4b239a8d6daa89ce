/*
 * Builds the angles page's object tree and hands the page references to its parts. Build reads the
 * layout, lets the shared equipment create the content object, and hangs the birds' container, the
 * grass strip and three icon rows under it. The birds are made ready as inactive copies under a
 * separate object, while the thing stays a recipe that the page can run later. Recipes capture by
 * value, because the layout and the other locals of Build are gone once it returns.
 */
#include "game/pages/angles/AnglesPageScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/pages/angles/AnglesIconsController.h"
#include "game/pages/angles/AnglesLayout.h"
#include "game/pages/angles/AnglesPage.h"
#include "game/pages/angles/Bird.h"
#include "game/pages/angles/BirdItem.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"

#include <memory>
#include <string>

namespace game::angles {

using namespace engine;

namespace {

// Pockets (3) lie above the grass (1), so a bird's pockets stay visible although its body stands
// behind the strip. Icons (2) lie one step above their board (1).
constexpr int BackgroundDepth = -10;
constexpr int GrassDepth = 1;
constexpr int BoardDepth = 1;
constexpr int IconDepth = 2;
constexpr int PocketDepth = 3;
// Half the canvas height plus the negative GrassTop: 768 - 390 = 378.
constexpr float GrassHeight = 1536.0f / 2 + AnglesPageScene::GrassTop;
constexpr const char* OpenPocketSprite = "angles_pocket";
// The skins of the bird skeleton, by the bird's angle, in the order of the bird templates.
constexpr AnglesPage::Angle BirdAngles[] = {AnglesPage::Angle::Zero, AnglesPage::Angle::FourtyFive,
                                            AnglesPage::Angle::MinusFourtyFive,
                                            AnglesPage::Angle::MinusNinety};

// The sprite is set before MakePixelPerfect, which takes the widget's size from the picture it
// shows.
UISprite& Picture(SceneObject& object, const std::shared_ptr<Atlas>& atlas, const std::string& sprite,
                  int depth) {
    UISprite& picture = SceneKit::Sprite(object, atlas, sprite.c_str(), depth);
    picture.MakePixelPerfect();
    return picture;
}

// One row of wave icons on its board; hidden until the level picks it.
SceneObject& MakeIconsRow(SceneObject& parent, const std::shared_ptr<Atlas>& atlas, std::size_t count,
                          const std::vector<Vector2>& places, std::vector<Ref<UISprite>>& icons) {
    SceneObject& row = SceneKit::Child(parent, "Row of " + std::to_string(count));
    // The count picks the board's picture, so a row of 4 asks for "angles_board_4". Another count
    // needs its own board in the atlas and an entry in Build's unzoomed list.
    Picture(SceneKit::Child(row, "Board"), atlas, "angles_board_" + std::to_string(count), BoardDepth);
    // Stops at the shorter of the two, so a layout with too few places gives fewer icons instead
    // of reading past the list.
    for (std::size_t i = 0; i < count && i < places.size(); ++i) {
        SceneObject& icon = SceneKit::Child(row, "Icon " + std::to_string(i), places[i]);
        // An icon starts with the sprite named after its place in the row: "0", "1" and so on.
        icons.emplace_back(Picture(icon, atlas, std::to_string(i), IconDepth));
    }
    row.SetActive(false);
    return row;
}

// The capture copies the layout itself, although the parameter is a reference, so the pointers to
// the pocket lists taken inside point into the recipe's own copy. The skeleton data and both
// atlases are shared between the birds, not duplicated.
std::shared_ptr<Prefab> MakeBirdTemplate(AnglesPage::Angle angle, const AnglesLayout& layout,
                                         std::shared_ptr<const SkeletonData> data,
                                         std::shared_ptr<Atlas> parts, std::shared_ptr<Atlas> atlas) {
    // The skin is the enumerator's number, not its name: MinusFourtyFive gives "-45" and
    // MinusNinety gives "90". It also makes each prefab's name distinct.
    const std::string skin = std::to_string(static_cast<int>(angle));
    return Prefab::Create("angles_bird_" + skin, [=](SceneObject& root) {
        auto& bird = root.AddComponent<Bird>();
        bird.Angle = angle;
        SceneObject& body = SceneKit::Child(root, "Skeleton", {0, AnglesPageScene::BirdFeetY});
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.StartSkin = skin;
        skeleton.StartAnimation = Bird::IdleAnimation;
        skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(parts);
        bird.Skeleton = skeleton;
        bird.SortBehavior = body.AddComponent<UIRendererSort>();
        // Two parallel tables: entry r of the first holds the places for the sprites collected in
        // entry r of the second. Keep them in the same order.
        const std::vector<Vector2>* rows[] = {&layout.Pockets1, &layout.Pockets2, &layout.Pockets3};
        std::vector<Ref<UISprite>>* lists[] = {&bird.Pockets1, &bird.Pockets2, &bird.Pockets3};
        for (int r = 0; r < 3; ++r) {
            SceneObject& row = SceneKit::Child(root, "Pockets " + std::to_string(r + 1));
            for (std::size_t i = 0; i < rows[r]->size(); ++i)
                lists[r]->emplace_back(Picture(SceneKit::Child(row, "Pocket " + std::to_string(i), (*rows[r])[i]),
                                               atlas, OpenPocketSprite, PocketDepth));
            // Every row starts hidden; Bird::Init shows the one for the difficulty.
            row.SetActive(false);
            // Pushed in row order, so index 0 is the row of difficulty 1, as Bird::Init expects.
            bird.PocketsContainers.emplace_back(row);
        }
        bird.Target = SceneKit::Child(root, "Target", layout.BirdTarget).GetTransform();
    });
}

} // namespace

// The art's file source and log must be set, since both are dereferenced right away for the
// layout.
AnglesPage& AnglesPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Read at build time only: the bird templates below copy what they need from it.
    const AnglesLayout layout = AnglesLayout::Load(*art.files, art.Path(AnglesLayout::FileName), *art.log);
    // One atlas serves the boards, icons, pockets and things; the birds' skeleton parts come from
    // another.
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up thing grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);
    // The icon rows' boards, most of the atlas, never grow.
    atlas->SetUnzoomed({"angles_board_3", "angles_board_4", "angles_board_5"});

    SceneObject& pageObject = scene.CreateObject("Angles", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<AnglesPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The birds stand in the meadow behind the strip of grass; the things' container was made
    // by the equipment.
    page.BirdsContainer = SceneKit::Child(content, "Birds").GetTransform();
    // The strip is placed by its centre: -768 + 378 / 2 = -579, so it covers y from -768 to -390.
    SceneObject& grassObject = SceneKit::Child(content, "Grass", {0, -1536.0f / 2 + GrassHeight / 2});
    auto& grass = grassObject.AddComponent<UITexture>();
    grass.SetSvg(art.textures, art.Path(Grass));
    grass.SetDimensions(2560, GrassHeight);
    grass.SetDepth(GrassDepth);
    page.Birdslayer = grass;

    SceneObject& iconsObject = SceneKit::Child(content, "Icons", {0, layout.IconsRowY});
    auto& icons = iconsObject.AddComponent<AnglesIconsController>();
    // Rows are added for 3, 4 and 5 icons in turn, so container i is the row for i + 3 icons. Each
    // row fills its own icon list.
    icons.IconsContainers.emplace_back(MakeIconsRow(iconsObject, atlas, 3, layout.IconsPositions, icons.Icons));
    icons.IconsContainers.emplace_back(
        MakeIconsRow(iconsObject, atlas, 4, layout.IconsMediumPositions, icons.IconsMedium));
    icons.IconsContainers.emplace_back(MakeIconsRow(iconsObject, atlas, 5, layout.IconsHardPositions, icons.IconsHard));
    page.IconsController = icons;

    // The bird templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before any bird is put under it, so the templates never show or play on the
    // page.
    templates.SetActive(false);
    // Loaded once for all four birds, which differ only in skin and angle.
    auto data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + BirdSkeleton + ".json"), *art.log);
    auto parts = art.MakeAtlas(std::string("Skeletons/") + BirdSkeleton);
    // The order of BirdAngles becomes the order of BirdsTemplates: index 2, for example, is the
    // bird of -45 degrees.
    for (const AnglesPage::Angle angle : BirdAngles) {
        auto prefab = MakeBirdTemplate(angle, layout, data, parts, atlas);
        // The page keeps the instance, not the prefab, which is dropped at the end of each turn of
        // the loop.
        page.BirdsTemplates.emplace_back(prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Bird>());
    }

    // The captured pointer keeps the atlas alive for as long as the page holds the template.
    page.ItemTemplate = Prefab::Create("AnglesThing", [atlas](SceneObject& root) {
        auto& view = root.AddComponent<UISprite>();
        view.SetAtlas(atlas);
        // Only a starting picture: BirdItem::Init replaces the "0" with the number of the thing's
        // kind.
        view.SetSpriteName(std::string(BirdItem::SpritePrefix) + "0");
        view.MakePixelPerfect();
        view.SetDepth(ItemBase::DefaultDepth);
        // Without View, BirdItem::Init would skip the picture and every thing would keep the
        // starting one.
        root.AddComponent<BirdItem>().View = view;
    });
    // The layout is a local of this function, so the page takes copies of the positions.
    page.RideGroundY = layout.GroundY;
    page.EasyStartPositions = layout.EasyStartPositions;
    page.HardStartPositions = layout.HardStartPositions;
    page.EasyBirdsPositions = layout.EasyBirdsPositions;
    page.HardBirdsPositions = layout.HardBirdsPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::angles
