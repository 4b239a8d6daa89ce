/*
 * Builds the page's object tree from the layout and the atlas and wires it to the page and
 * submarine components. The screw, hull and hole sets all hang under the submarine object, so
 * moving that one object moves the whole boat. Loose shapes are not made here: the page gets
 * templates and makes its shapes from them when the game starts. Levels are indexed 0 to 2
 * throughout, matching the layout's arrays and the index Submarine::Init takes.
 */
#include "game/pages/submarine/SubmarinePageScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/pages/submarine/Shape.h"
#include "game/pages/submarine/Submarine.h"
#include "game/pages/submarine/SubmarineLayout.h"
#include "game/pages/submarine/SubmarinePage.h"
#include "game/pages/submarine/SubmarineShape.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"

#include <memory>
#include <string>

namespace game::submarine {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
constexpr int HullDepth = 0;
// Holes are drawn one step above the hull, since at a lower depth the hull picture would cover
// them.
constexpr int HoleDepth = 1;
constexpr Vector2 HullSize{1240, 850}; // the hull picture, centred on the hull: sail, tail fin and nose included

std::shared_ptr<const Prefab> MakeShapeTemplate(const std::shared_ptr<Atlas>& atlas, int type) {
    // The function runs each time a shape is made from the template, not here. It keeps its own
    // share of the atlas, so the atlas lives as long as the template does.
    return Prefab::Create("SubmarineShape" + std::to_string(type), [atlas, type](SceneObject& root) {
        auto& picture = root.AddComponent<UISprite>();
        picture.SetAtlas(atlas);
        picture.SetSpriteName(Shape::SpritePrefix + std::to_string(type));
        // Kinds 0 to 5 come out 180 wide and kinds 6 to 11 come out 116 wide.
        const float size = SubmarineLayout::SizeOf(type);
        picture.SetDimensions(size, size);
        picture.SetDepth(ItemBase::DefaultDepth);
        auto& shape = root.AddComponent<Shape>();
        shape.View = picture;
        shape.ShapeType = static_cast<SubmarinePage::ShapeType>(type);
    });
}

} // namespace

SubmarinePage& SubmarinePageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Numbers from the file have been checked by the time they arrive, which is why the code below
    // uses them without range tests.
    const SubmarineLayout layout =
        SubmarineLayout::Load(*art.files, art.Path(SubmarineLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);

    SceneObject& pageObject = scene.CreateObject("Submarine", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<SubmarinePage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    UITexture& background = SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The submarine's frame lies ShiftX to the left of the shapes' frame; the submarine itself
    // stands at its frame's origin and dives from there.
    SceneObject& frame = SceneKit::Child(content, "SubmarineFrame", {-Submarine::SubmarineContainerShiftX, 0});
    // The 350 shift belongs to the frame, so the submarine's own local position is zero. OnEnable
    // resets it to zero and the dive counts from there, so an offset given here would be lost on
    // enabling.
    SceneObject& submarineObject = SceneKit::Child(frame, "Submarine");
    auto& submarine = submarineObject.AddComponent<Submarine>();

    // The screw turns behind the hull's tail.
    SceneObject& screwObject = SceneKit::Child(submarineObject, "Screw", layout.ScrewPosition);
    submarine.Screw = &SceneKit::Skeleton(screwObject, art, ScrewSkeleton, nullptr);
    SceneKit::DrawAbove(screwObject, background);

    SceneObject& hullObject = SceneKit::Child(submarineObject, "Hull", layout.HullCenter);
    UISprite& hull = SceneKit::Sprite(hullObject, atlas, HullSprite, HullDepth);
    hull.SetDimensions(HullSize.x, HullSize.y);

    // The order of these pointers ties each level index to its list, and has to match the choice
    // made in Submarine::Init.
    std::vector<Ref<SubmarineShape>>* holeLists[] = {&submarine.EasyShapes, &submarine.MediumShapes,
                                                     &submarine.HardShapes};
    for (std::size_t level = 0; level < 3; ++level) {
        // The set has no offset of its own, so a hole's local position is also its place in the
        // submarine's frame. Submarine::Check compares those local positions directly, and moving
        // a set would shift its holes away from where drops are accepted.
        SceneObject& set = SceneKit::Child(submarineObject, "Holes " + std::to_string(level + 1));
        for (const SubmarineLayout::Hole& h : layout.Holes[level]) {
            SceneObject& holeObject = SceneKit::Child(set, "Hole " + std::to_string(h.shape), h.at);
            const std::string sprite = SubmarineShape::SpritePrefix + std::to_string(h.shape);
            UISprite& picture = SceneKit::Sprite(holeObject, atlas, sprite.c_str(), HoleDepth);
            // The hole is drawn slightly wider than its shape, leaving a rim of 6 on each side:
            // 180 + 12 = 192 for a big one, 116 + 12 = 128 for a small one.
            const float size = SubmarineLayout::SizeOf(h.shape) + SubmarineLayout::HoleMargin;
            picture.SetDimensions(size, size);
            auto& hole = holeObject.AddComponent<SubmarineShape>();
            hole.View = picture;
            hole.Shape = static_cast<SubmarinePage::ShapeType>(h.shape);
            holeLists[level]->emplace_back(hole);
        }
        // All three sets start hidden, and Submarine::Init later shows the one for the chosen
        // difficulty.
        set.SetActive(false);
        submarine.ShapesLevels.emplace_back(set);
    }
    // This has to be set before the game starts, as StartGame deals no shapes without a submarine.
    page.Submarine = submarine;

    // There is one template per kind, stored at the index equal to its type number, and levels
    // that deal the same kind share it.
    std::vector<std::shared_ptr<const Prefab>> templates;
    for (int type = 0; type < SubmarinePage::ShapeTypeCount; ++type)
        templates.push_back(MakeShapeTemplate(atlas, type));
    std::vector<std::shared_ptr<const Prefab>>* levelLists[] = {&page.EasyLevelShapes, &page.MediumLevelShapes,
                                                               &page.HardLevelShapes};
    // The layout's order is kept because the page deals in list order. A medium list starting 0,
    // 4, 5 yields a big circle, a big square and a big triangle first. The type is used as an
    // index directly, which holds only while shape numbers stay within 0 to 11.
    for (std::size_t level = 0; level < 3; ++level)
        for (const int type : layout.LevelShapes[level])
            levelLists[level]->push_back(templates[static_cast<std::size_t>(type)]);

    // Under the sea the mascot swims by on a flying ride; the sea floor is there for any other.
    page.PlimoMustFly = true;
    page.RideGroundY = layout.GroundY;
    // The page takes its places from the same layout as the holes, so both come from the file or
    // both from the built-in set, never a mix.
    page.EasyShapesPositions = layout.EasyShapesPositions;
    page.HardShapesPositions = layout.HardShapesPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::submarine
