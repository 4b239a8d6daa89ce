/*
 * Builds the robots page as a tree of scene objects and sets the references the page works with.
 * Build loads the layout and the atlas, places the background, rack, pegboard and icons, has
 * MakeRobot make the robots, and ends with the inactive part templates. A robot gets a skeleton
 * and objects that follow its bones; Robot::Snap later hangs the parts on those objects. Depths
 * and the places of the rack and the pegboard are fixed here, while robots, icons, waiting places
 * and parts come from the layout.
 */
#include "game/pages/robots/RobotsPageScene.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/pages/robots/Robot.h"
#include "game/pages/robots/RobotItem.h"
#include "game/pages/robots/RobotsLayout.h"
#include "game/pages/robots/RobotsPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/IconsControllerBase.h"

#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
constexpr int RackDepth = -4;
constexpr int BoardDepth = -3;
constexpr int IconDepth = -2;
constexpr int FingerDepth = 2; // over a held tool (depth 1)
// The same depth Robot::Snap gives to a tools part of robots 2 and 3.
constexpr int OwnToolsDepth = 3;
// The rack and the pegboard are not in the layout file, so moving the waiting places or the icons
// there calls for a change here too. They fit the built-in layout: its waiting places are at x
// -830, and 240 is halfway between its outer icons at -90 and 570.
constexpr Vector2 RackAt{-830, 0};
constexpr Vector2 BoardAt{240, 455};
// Where robot 2's own tools sit in its hands (from the hand bones): the grip in the hand.
constexpr Vector2 OwnToolAt{0, 45};

UISprite& Picture(SceneObject& object, const std::shared_ptr<Atlas>& atlas, const std::string& sprite,
                  int depth) {
    UISprite& picture = SceneKit::Sprite(object, atlas, sprite.c_str(), depth);
    picture.MakePixelPerfect();
    return picture;
}

// The new object is a child of the robot, not of the skeleton; the follower brings it the bone's
// place and turn. That gives Robot::Snap a plain transform to hang a part on. As the turn is
// followed too, a part tilts with its bone, on top of its own RotationZ.
SceneObject& FollowBone(SceneObject& robot, const char* name, SkeletonAnimation& skeleton,
                        const char* bone) {
    SceneObject& object = SceneKit::Child(robot, name);
    auto& follower = object.AddComponent<BoneFollower>();
    follower.Skeleton = skeleton;
    follower.BoneName = bone;
    follower.FollowRotation = true;
    return object;
}

Robot& MakeRobot(SceneObject& robots, const RobotsLayout::RobotEntry& r,
                 const std::shared_ptr<const SkeletonData>& data, const std::shared_ptr<Atlas>& parts,
                 const std::shared_ptr<Atlas>& atlas, UIWidget& background) {
    // The place is given as the object is made, so it is there when Robot::OnEnable reads it as
    // the centre of the drop zone.
    SceneObject& object = SceneKit::Child(robots, "Robot " + std::to_string(r.number), r.position);
    auto& robot = object.AddComponent<Robot>();
    robot.RobotNumber = r.number;
    robot.ItemsInHands = r.itemsInHands;
    // Keeps the order of the layout, as Robot::Snap looks up type t at index t - 1.
    for (const RobotsLayout::Place& place : r.data) robot.Data.push_back({place.position, place.rotationZ});

    // The robot's own point is its middle, while the skeleton is placed by its feet, hence the
    // step down.
    SceneObject& body = SceneKit::Child(object, "Skeleton", {0, -RobotsPageScene::FeetBelowCentre});
    auto& skeleton = body.AddComponent<SkeletonAnimation>();
    // The robots share one skeleton and differ by skin, named after the number: robot 2 wears the
    // skin "2".
    skeleton.StartSkin = std::to_string(r.number);
    skeleton.StartAnimation = Robot::IdleAnimation;
    // Without skeleton data the robot is still built, with its drop zone and its bone objects.
    if (data) skeleton.SetSkeletonData(data);
    skeleton.SetAtlas(parts);
    // Behind everything the child handles: the parts, the rack and the icons.
    SceneKit::DrawAbove(body, background);
    robot.Skeleton = skeleton;

    robot.HatBone = FollowBone(object, "Hat bone", skeleton, RobotsPageScene::HatBone).GetTransform();
    robot.GlassesBone = FollowBone(object, "Glasses bone", skeleton, RobotsPageScene::GlassesBone).GetTransform();
    robot.PantsBone = FollowBone(object, "Pants bone", skeleton, RobotsPageScene::PantsBone).GetTransform();
    SceneObject& hand = FollowBone(object, "Tools bone", skeleton, RobotsPageScene::ToolsBone);
    robot.ToolsBone = hand.GetTransform();
    if (r.number == 1) {
        // The finger hangs on the same hand object as the tool, so the two move together and the
        // finger keeps covering the grip.
        SceneObject& finger = SceneKit::Child(hand, "Finger");
        robot.FingerSprite = Picture(finger, atlas, Robot::EmptyFinger, FingerDepth);
    }
    if (r.itemsInHands) {
        // Its own tools, one in each hand, shown when its tools part arrives.
        SceneObject& other = FollowBone(object, "Other hand", skeleton, RobotsPageScene::OtherHandBone);
        // Robot 2 gets the sprites robots_own_tool_2_r and robots_own_tool_2_l.
        const std::string own = "robots_own_tool_" + std::to_string(r.number) + "_";
        SceneObject& right = SceneKit::Child(hand, "Own tool right", OwnToolAt);
        Picture(right, atlas, own + "r", OwnToolsDepth);
        SceneObject& left = SceneKit::Child(other, "Own tool left", OwnToolAt);
        Picture(left, atlas, own + "l", OwnToolsDepth);
        robot.ToolsList = {right, left};
        // Hidden until Robot::Snap shows them; Robot::OnEnable hides them again for a new visit.
        right.SetActive(false);
        left.SetActive(false);
    }
    return robot;
}

} // namespace

RobotsPage& RobotsPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Load falls back to the built-in layout, so there are three robots and twelve parts to build
    // even without the file.
    const RobotsLayout layout = RobotsLayout::Load(*art.files, art.Path(RobotsLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up part grows to about 1.3 times its size (zoom and its overshoot); the rack
    // and the pegboard, nearly half the atlas, never grow.
    atlas->SetZoom(1.3f);
    atlas->SetUnzoomed({"robots_rack", "robots_pegboard"});

    SceneObject& pageObject = scene.CreateObject("Robots", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<RobotsPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    UITexture& background = SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);

    // The parts of a wave wait on a rack; the wave icons hang on a pegboard.
    Picture(SceneKit::Child(content, "Rack", RackAt), atlas, "robots_rack", RackDepth);
    Picture(SceneKit::Child(content, "Pegboard", BoardAt), atlas, "robots_pegboard", BoardDepth);
    SceneObject& iconsObject = SceneKit::Child(content, "Icons");
    auto& icons = iconsObject.AddComponent<IconsControllerBase>();
    for (std::size_t i = 0; i < layout.IconsPositions.size(); ++i) {
        SceneObject& icon = SceneKit::Child(iconsObject, "Icon " + std::to_string(i), layout.IconsPositions[i]);
        // Index 0 gets the sprite "1" and index 3 the sprite "4". The page asks for an icon's
        // place by the number of the wave, which also counts from 0.
        icons.Icons.emplace_back(Picture(icon, atlas, std::to_string(i + 1), IconDepth));
    }
    page.IconsController = icons;

    // The robots stand on the garage floor, each on its own bones.
    auto data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + RobotSkeleton + ".json"), *art.log);
    auto parts = art.MakeAtlas(std::string("Skeletons/") + RobotSkeleton);
    SceneObject& robots = SceneKit::Child(content, "Robots");
    for (const RobotsLayout::RobotEntry& r : layout.Robots)
        page.Robots.emplace_back(MakeRobot(robots, r, data, parts, atlas, background));

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before the first template is made, so that the templates are inactive in the
    // scene from the start.
    templates.SetActive(false);
    for (const RobotsLayout::PartTemplate& t : layout.Parts) {
        // The lambda holds copies of `atlas` and `t`, because the prefab is used again when the
        // page makes its parts, after this loop and `layout` are gone.
        auto prefab = Prefab::Create(t.sprite, [atlas, t](SceneObject& root) {
            auto& view = root.AddComponent<UISprite>();
            view.SetAtlas(atlas);
            view.SetSpriteName(t.sprite);
            view.MakePixelPerfect();
            view.SetDepth(ItemBase::DefaultDepth);
            auto& part = root.AddComponent<RobotItem>();
            part.View = view;
            // The type is within 1..4 in a file that passed Validate and in the built-in layout,
            // and those are the values of ItemType.
            part.Type = static_cast<RobotItem::ItemType>(t.type);
            part.RobotNumber = t.robot;
        });
        // The template is itself made from the prefab, since CreateItems asks it for that prefab
        // to make the part that is played with.
        if (RobotItem* part = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<RobotItem>())
            page.ItemsTemplates.emplace_back(part);
    }
    page.StartItemsPositions = layout.StartItemsPositions;
    page.RideGroundY = RideGroundY;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
