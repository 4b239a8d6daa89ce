/*
 * Assembles the circus page as a tree of scene objects under the application object and hands back
 * its CircusPage. Build loads the layout and the two atlases first, since the spotlights, icons
 * and prefabs draw on them, then adds the ring, lights, clowns' container and icons and wires them
 * into the page. The clown and prop prefabs are instantiated once each as inactive templates, from
 * whose prefabs CircusPage makes the copies used in play. No level starts here, so the lights stay
 * off.
 */
#include "game/pages/circus/CircusPageScene.h"

#include "engine/anim/BoneFollower.h"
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
#include "game/pages/circus/CircusItem.h"
#include "game/pages/circus/CircusLayout.h"
#include "game/pages/circus/CircusPage.h"
#include "game/pages/circus/Clown.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace game::circus {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
constexpr int RingDepth = -6;     // the clowns draw just in front of it
constexpr int SpotlightDepth = -4; // the cones fall over the clowns, faint
constexpr int BoardDepth = 1;
constexpr int IconDepth = 2;

std::shared_ptr<Prefab> MakeClownPrefab(const CircusLayout::ClownTemplate& t,
                                        std::shared_ptr<const SkeletonData> data,
                                        std::shared_ptr<Atlas> atlas) {
    // The values t, data and atlas are captured by copy because the builder is needed again when
    // CircusPage copies the prefab, after Build and its layout are gone.
    return Prefab::Create("Clown " + t.skin, [t, data, atlas](SceneObject& root) {
        auto& skeleton = root.AddComponent<SkeletonAnimation>();
        // Without skeleton data the clown is still built with its other parts, so the page keeps a
        // template for it.
        if (data) skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(atlas);
        skeleton.StartSkin = t.skin;
        skeleton.StartAnimation = Clown::IdleAnimation;
        auto& sort = root.AddComponent<UIRendererSort>();
        auto& clown = root.AddComponent<Clown>();
        clown.Skeleton = skeleton;
        clown.SkeletonClownSort = sort;
        clown.Color = static_cast<CircusPage::Color>(t.color);
        // The hands follow the hand bones but stay upright, so what they hold does not tip.
        auto hand = [&](const char* name, const char* bone) -> Transform& {
            // A child of the clown's own root, so each copy brings its own hands, tied to its own
            // skeleton.
            SceneObject& object = SceneKit::Child(root, name);
            auto& follower = object.AddComponent<BoneFollower>();
            follower.Skeleton = skeleton;
            follower.BoneName = bone;
            return object.GetTransform();
        };
        clown.LeftHand = hand("LeftHand", "hand_l");
        clown.RightHand = hand("RightHand", "hand_r");
    });
}

std::shared_ptr<Prefab> MakeItemPrefab(const CircusLayout::ItemTemplate& t, std::shared_ptr<Atlas> atlas) {
    return Prefab::Create(t.sprite, [t, atlas](SceneObject& root) {
        auto& view = root.AddComponent<UISprite>();
        view.SetAtlas(atlas);
        view.SetSpriteName(t.sprite);
        // The size comes from the sprite, so the atlas and the name have to be set before this.
        view.MakePixelPerfect();
        // The depth while waiting, restored when a prop goes back; TargetDepth takes over once it
        // has settled on a clown.
        view.SetDepth(ItemBase::DefaultDepth);
        auto& item = root.AddComponent<CircusItem>();
        item.View = view;
        item.Type = static_cast<CircusItem::ItemType>(t.type);
        item.Color = static_cast<CircusPage::Color>(t.color);
        item.Syde = static_cast<CircusItem::ItemSide>(t.syde);
        item.IsHandItem = t.isHandItem;
        item.TargetPosition = t.targetPosition;
        item.TargetScale = t.targetScale;
        item.TargetDepth = t.targetDepth;
        item.RotationZ = t.rotationZ;
    });
}

// A cone of light from its lamp onto the ring; off until a level needs it.
SceneObject& MakeSpotlight(SceneObject& parent, const std::shared_ptr<Atlas>& atlas,
                           const CircusLayout::Spotlight& s, std::size_t index) {
    SceneObject& object = SceneKit::Child(parent, "Spotlight " + std::to_string(index + 1), s.at);
    SceneKit::Sprite(object, atlas, s.sprite.c_str(), SpotlightDepth).MakePixelPerfect();
    object.SetActive(false);
    return object;
}

} // namespace

CircusPage& CircusPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Load falls back to the built-in layout, so the code below can count on at least three icon
    // places, three spotlights and a clown template for each colour.
    const CircusLayout layout = CircusLayout::Load(*art.files, art.Path(CircusLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up prop grows to about 1.3 times its size (zoom and its overshoot); the lights
    // and the board, half the atlas, never grow.
    atlas->SetZoom(1.3f);
    // The spotlight names come from the layout, so a sprite renamed in the file is still kept out
    // of the zoom.
    std::vector<std::string> still{"circus_icons_board"};
    for (const CircusLayout::Spotlight& s : layout.Spotlights) still.push_back(s.sprite);
    atlas->SetUnzoomed(still);
    const std::shared_ptr<Atlas> clownAtlas = art.MakeAtlas(std::string("Skeletons/") + ClownSkeleton);
    const auto clownData =
        SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + ClownSkeleton + ".json"), *art.log);

    SceneObject& pageObject = scene.CreateObject("Circus", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<CircusPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The ring is the clowns' layer: they stand on it, drawn just in front of it.
    SceneObject& ringObject = SceneKit::Child(content, "Ring", {0, RingY});
    auto& ring = ringObject.AddComponent<UITexture>();
    ring.SetSvg(art.textures, art.Path(Ring));
    ring.SetDimensions(RingWidth, RingHeight);
    ring.SetDepth(RingDepth);
    page.ClownsLayer = ring;

    // List order decides which lights a level uses: CircusPage lights the first two on easy and
    // the first three otherwise, so a fourth would stay dark.
    for (std::size_t i = 0; i < layout.Spotlights.size(); ++i)
        page.Spotlights.emplace_back(MakeSpotlight(content, atlas, layout.Spotlights[i], i));

    // The clowns stand in the items' frame: their container sits at the content's origin.
    page.ClownsContainer = SceneKit::Child(content, "Clowns").GetTransform();

    SceneObject& iconsObject = SceneKit::Child(content, "Icons", {0, IconsRowY});
    auto& icons = iconsObject.AddComponent<IconsControllerBase>();
    SceneKit::Sprite(SceneKit::Child(iconsObject, "Board", {0, -12}), atlas, "circus_icons_board", BoardDepth)
        .MakePixelPerfect();
    // Icons are added in wave order, since CircusPage asks for an icon's position by wave index.
    // Their first sprites, "1", "2" and so on, go by place; the visit's prop types reach the
    // controller through Init when the level starts.
    for (std::size_t i = 0; i < layout.IconsPositions.size(); ++i) {
        SceneObject& iconObject = SceneKit::Child(iconsObject, "Icon " + std::to_string(i + 1));
        iconObject.GetTransform().SetLocalPosition({layout.IconsPositions[i].x, layout.IconsPositions[i].y, 0});
        UISprite& icon = SceneKit::Sprite(iconObject, atlas, std::to_string(i + 1).c_str(), IconDepth);
        icon.MakePixelPerfect();
        icons.Icons.emplace_back(icon);
    }
    page.IconsController = icons;

    // The templates wait, inactive, for the page to copy them; the page draws clowns by index.
    SceneObject& templates = SceneKit::Child(pageObject, "Templates");
    // Switched off before anything is put under it, so the templates have an inactive parent from
    // the start; the copies hang elsewhere, under the page's containers.
    templates.SetActive(false);
    // The layout holds one clown per colour, four in all, which matches the indexes 0 to 3 that
    // OnNavigatedTo puts in the page's pool. Their order is free, as each template carries its
    // colour.
    for (const CircusLayout::ClownTemplate& t : layout.Clowns) {
        auto prefab = MakeClownPrefab(t, clownData, clownAtlas);
        page.ClownsTemplates.emplace_back(
            prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Clown>());
    }
    // The layout's order is kept because CreateItems takes the first match: the first two
    // templates of a type and colour are used, and a third would not be reached.
    for (const CircusLayout::ItemTemplate& t : layout.Items) {
        auto prefab = MakeItemPrefab(t, atlas);
        page.ItemsTemplates.emplace_back(
            prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<CircusItem>());
    }

    // Copied, as layout ends with this function while the page reads the lists on later visits.
    page.EasyClownsPositions = layout.EasyClownsPositions;
    page.MediumClownsPositions = layout.MediumClownsPositions;
    page.HardClownsPositions = layout.HardClownsPositions;
    page.EasyStartPositions = layout.EasyStartPositions;
    page.MediumStartPositions = layout.MediumStartPositions;
    page.HardStartPositions = layout.HardStartPositions;
    page.RideGroundY = RideGroundY;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::circus
