/*
 * Builds the scene graph of the tower page in code and hands back the page component with its
 * references filled in. Build reads the layout and makes one atlas, creates the page object and
 * its common sorting parts, then hangs sky, tower, cat, mouse and figures under the content
 * object. Positions come mainly from the layout, while draw order comes from the depth constants
 * and from DrawAbove calls, which need the background or the tower picture to exist first. The
 * page, the tower and the character controllers receive references to what was built, so a part
 * that is added but not assigned stays unknown to them.
 */
#include "game/pages/tower/TowerPageScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPivot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/pages/tower/CatController.h"
#include "game/pages/tower/CometController.h"
#include "game/pages/tower/MouseController.h"
#include "game/pages/tower/Shape.h"
#include "game/pages/tower/Tower.h"
#include "game/pages/tower/TowerLayout.h"
#include "game/pages/tower/TowerPage.h"
#include "game/pages/tower/TowerShape.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"

#include <memory>
#include <string>

namespace game::tower {

using namespace engine;

namespace {

// The page's draw order from back to front: sky picture at -10, progress bar at -5, tower at 0,
// holes at 1. The holes need a higher depth than the tower picture, or they would vanish behind
// it.
constexpr int BackgroundDepth = -10;
constexpr int TowerDepth = 0;
constexpr int HoleDepth = 1;
constexpr float HoleSize = 184; // a little wider than a figure, so the figure fits in
// The tap areas of the characters, from their feet up.
constexpr Vector2 CatTapSize{320, 200};
constexpr Vector2 MouseTapSize{180, 120};

// The collider's centre is raised by half its height because a character's origin is at its feet.
// For the cat's 320 by 200 area the centre is at y 100, so taps count from 0 to 200 above the
// feet.
orvanta::UIButtonSimple& TapArea(SceneObject& o, Vector2 size) {
    auto& collider = o.AddComponent<BoxCollider>();
    collider.SetSize({size.x, size.y, 0});
    collider.SetCenter({0, size.y / 2, 0});
    return o.AddComponent<orvanta::UIButtonSimple>();
}

} // namespace

// Order matters here: the page component has to exist before Equip can fit it out, and Equip
// returns the content object that the later parts are attached to.
TowerPage& TowerPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const TowerLayout layout = TowerLayout::Load(*art.files, art.Path(TowerLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);

    SceneObject& pageObject = scene.CreateObject("Tower", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<TowerPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // The tower stands from the top edge down to the bottom one: the stars go right of it,
    // below the figures, drawn under the mouse that walks along the floor.
    SortingPageScene::PlaceProgressBar(page, {.XScreenAnchor = 1, .Depth = BackgroundDepth + 5});
    UITexture& background = SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The comet crosses the sky behind everything but the sky itself.
    SceneObject& sky = SceneKit::Child(content, "Sky", layout.CometPosition);
    // The controller sits on the fixed Sky object while the skeleton has a child of its own, so
    // the comet can be moved relative to its place in the layout.
    SceneObject& cometObject = SceneKit::Child(sky, "Comet");
    auto& comet = sky.AddComponent<CometController>();
    comet.Comet = cometObject.GetTransform();
    comet.SkeletonComet = &SceneKit::Skeleton(cometObject, art, CometSkeleton, nullptr);
    SceneKit::DrawAbove(cometObject, background);

    // The tower's frame lies ShiftX to the left of the figures' frame.
    SceneObject& towerObject = SceneKit::Child(content, "Tower", {-TowerShape::ShiftX, 0});
    auto& tower = towerObject.AddComponent<Tower>();
    SceneObject& viewObject = SceneKit::Child(towerObject, "View", {0, layout.TowerBaseY});
    auto& view = viewObject.AddComponent<UITexture>();
    // With the pivot at the bottom, TowerBaseY is the line the tower stands on, and a taller
    // picture grows upwards from it.
    view.SetPivot(UIPivot::Bottom);
    view.SetDepth(TowerDepth);
    tower.View = view;
    // The two arrays run in parallel: entry t of the first gives the positions for the holes
    // collected in entry t of the second. The loop bound of 3 has to match both.
    const std::vector<Vector2>* holeSets[] = {&layout.Tower1Shapes, &layout.Tower2Shapes, &layout.Tower3Shapes};
    std::vector<Ref<TowerShape>>* holeLists[] = {&tower.Tower1Shapes, &tower.Tower2Shapes, &tower.Tower3Shapes};
    for (int t = 0; t < 3; ++t) {
        // GetCenterPosition looks at a hole's own local position and ShiftX, not at this set
        // object, so moving or scaling the set would make its answers wrong.
        SceneObject& set = SceneKit::Child(towerObject, "Holes " + std::to_string(t + 1));
        for (std::size_t i = 0; i < holeSets[t]->size(); ++i) {
            SceneObject& holeObject = SceneKit::Child(set, "Hole " + std::to_string(i), (*holeSets[t])[i]);
            // Each hole starts with the same picture and with TowerShape's default shape and
            // colour; View is what gives access to the sprite for changing it.
            UISprite& picture = SceneKit::Sprite(holeObject, atlas, "tower_shape_1", HoleDepth);
            picture.SetDimensions(HoleSize, HoleSize);
            auto& hole = holeObject.AddComponent<TowerShape>();
            hole.View = picture;
            holeLists[t]->emplace_back(hole);
        }
        // All three sets start hidden. ShapsContainers is filled in the same order as the hole
        // lists, so one index picks both a set and its holes.
        set.SetActive(false);
        tower.ShapsContainers.emplace_back(set);
    }
    page.Tower = tower;

    // The cat sleeps beside the tower; the mouse walks the floor line in front of it.
    SceneObject& catObject = SceneKit::Child(content, "Cat", layout.CatPosition);
    auto& cat = catObject.AddComponent<CatController>();
    cat.Cat = &SceneKit::Skeleton(catObject, art, CatSkeleton, CatController::IdleAnimation);
    cat.Button = &TapArea(catObject, CatTapSize);
    SceneKit::DrawAbove(catObject, background);

    // The mouse is a child of the floor line, so its local y of 0 keeps it on the line wherever
    // the layout puts that. It starts 500 units left of the line's origin.
    SceneObject& floor = SceneKit::Child(content, "Floor", layout.MousePath);
    SceneObject& mouseObject = SceneKit::Child(floor, "Mouse", {-500, 0});
    auto& mouse = mouseObject.AddComponent<MouseController>();
    mouse.Mouse = &SceneKit::Skeleton(mouseObject, art, MouseSkeleton, MouseController::Animation);
    mouse.Button = &TapArea(mouseObject, MouseTapSize);
    // The mouse is ordered against the tower picture, not the background as the cat is, because it
    // passes in front of the tower.
    SceneKit::DrawAbove(mouseObject, view);
    page.MouseController = mouse;

    // The atlas is captured by value: Build's own shared pointer ends on return, while the page
    // keeps the prefab and creates figures from it later.
    page.ShapeTemplate = Prefab::Create("TowerFigure", [atlas](SceneObject& root) {
        auto& picture = root.AddComponent<UISprite>();
        picture.SetAtlas(atlas);
        picture.SetSpriteName("tower_figure_1_1");
        picture.SetDimensions(TowerLayout::FigureSize, TowerLayout::FigureSize);
        picture.SetDepth(ItemBase::DefaultDepth);
        root.AddComponent<Shape>().View = picture;
    });
    page.RideGroundY = layout.GroundY;
    // The layout is a local of Build, so the page takes copies of the position lists.
    page.EasyShapesPositions = layout.EasyShapesPositions;
    page.HardShapesPositions = layout.HardShapesPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::tower
