/*
 * Builds the monkey page's object tree from the layout and the art. Build loads the layout and
 * atlas, equips the page object, sets the background and burst, then makes the four monkeys and
 * one inactive template per object, and hands the page references to them. MakeMonkey assembles a
 * single monkey from a skeleton, an object that follows its bone, a station sprite and the Monkey
 * component. The page later makes its playing objects from the templates' prefabs.
 */
#include "game/pages/monkey/MonkeyPageScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/pages/monkey/Monkey.h"
#include "game/pages/monkey/MonkeyItem.h"
#include "game/pages/monkey/MonkeyLayout.h"
#include "game/pages/monkey/MonkeyPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game::monkey {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
// The box at a monkey's feet is drawn over the monkey and over the objects it holds
// (their depths are below it), so they sit inside.
constexpr int StationDepth = 3;
// Local to the monkey: one at (-700, 110) has its box at (-840, -95). The built-in boxed objects,
// at x -185 and -85, sit on either side of its x of -140.
constexpr Vector2 StationAt{-140, -205};
constexpr int BurstOrder = ItemBase::DefaultDepth + 1;
// Indexed by the layout's type, so the order must match MonkeyType. The same word picks the skin,
// the station sprite and the object's name.
const char* const Skins[MonkeyLayout::KindsCount] = {"dishes", "medicine", "toys", "gym"};

Monkey& MakeMonkey(SceneObject& monkeys, const MonkeyLayout::Monkey& m,
                   const std::shared_ptr<const SkeletonData>& data, const std::shared_ptr<Atlas>& parts,
                   const std::shared_ptr<Atlas>& atlas, UIWidget& background) {
    const std::string kind = Skins[m.type];
    SceneObject& object = SceneKit::Child(monkeys, "Monkey " + kind, m.position);
    // The skeleton is shifted by FeetBelow from the monkey's own point, so reach and targets are
    // measured from that point and not from the skeleton's origin.
    SceneObject& body = SceneKit::Child(object, "Skeleton", {0, -MonkeyPageScene::FeetBelow});
    body.GetTransform().SetLocalScale({MonkeyPageScene::MonkeyScale, MonkeyPageScene::MonkeyScale, 1});
    auto& skeleton = body.AddComponent<SkeletonAnimation>();
    skeleton.StartSkin = kind;
    skeleton.StartAnimation = m.idleAnimation;
    if (data) skeleton.SetSkeletonData(data);
    skeleton.SetAtlas(parts);
    // The monkeys stand on the clearing, under everything the child moves.
    SceneKit::DrawAbove(body, background);

    // This object hangs under the monkey, not under the skeleton's object, so it does not inherit
    // MonkeyScale from there.
    SceneObject& bone = SceneKit::Child(object, "Bone");
    auto& follower = bone.AddComponent<BoneFollower>();
    follower.Skeleton = skeleton;
    follower.BoneName = m.bone;
    // Held things stay upright however the arm swings.
    follower.FollowRotation = false;

    const std::string station = MonkeyPageScene::StationSpritePrefix + kind;
    SceneObject& box = SceneKit::Child(object, "Station", StationAt);
    // At depth 3 the box covers the built-in objects of depths 1 and 2, while the one held in the
    // hand, at 4, is drawn over it.
    SceneKit::Sprite(box, atlas, station.c_str(), StationDepth).MakePixelPerfect();

    auto& monkey = object.AddComponent<Monkey>();
    monkey.Type = static_cast<MonkeyPage::MonkeyType>(m.type);
    monkey.Skeleton = skeleton;
    monkey.Bone = bone.GetTransform();
    monkey.IdleAnimation = m.idleAnimation;
    return monkey;
}

} // namespace

MonkeyPage& MonkeyPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Load falls back to the built-in layout, so the steps below can count on one monkey per kind
    // and on types in 0..3.
    const MonkeyLayout layout = MonkeyLayout::Load(*art.files, art.Path(MonkeyLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up object grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);

    SceneObject& pageObject = scene.CreateObject("Monkey", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<MonkeyPage>();
    page.RideGroundY = RideGroundY;
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    UITexture& background = SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // If the burst skeleton cannot be loaded, the page is built without setting a
    // ParticleTemplate.
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The monkeys stand in the objects' frame: their container sits at the content's origin.
    auto data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + Skeleton + ".json"), *art.log);
    // One skeleton and one atlas of parts serve all four monkeys; the skin tells them apart.
    auto parts = art.MakeAtlas(std::string("Skeletons/") + Skeleton);
    SceneObject& monkeys = SceneKit::Child(content, "Monkeys");
    for (const MonkeyLayout::Monkey& m : layout.Monkeys)
        page.Monkeys.emplace_back(MakeMonkey(monkeys, m, data, parts, atlas, background));

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    templates.SetActive(false);
    const FieldRegistry fields;
    std::shared_ptr<const AnimationClip> sway = AnimationClip::LoadFile(art.Path(SwayClip), fields, *art.log);
    for (const MonkeyLayout::Object& o : layout.Objects) {
        // The captures are copies, because the page instantiates the prefab again in CreateItems,
        // after Build's locals are gone.
        auto prefab = Prefab::Create(o.sprite, [atlas, o, sway](SceneObject& root) {
            // The picture sits on its own child, so the idle sway turns it alone.
            auto& view = SceneKit::Child(root, "View").AddComponent<UISprite>();
            view.SetAtlas(atlas);
            view.SetSpriteName(o.sprite);
            view.MakePixelPerfect();
            view.SetDepth(ItemBase::DefaultDepth);
            auto& item = root.AddComponent<MonkeyItem>();
            item.View = view;
            item.Type = static_cast<MonkeyPage::MonkeyType>(o.type);
            item.TargetPosition = o.targetPosition;
            item.TargetDepth = o.targetDepth;
            item.Movable = o.movable;
            auto& idle = root.AddComponent<ClipPlayer>();
            idle.PlayAutomatically = false;
            if (sway) idle.AddClip(sway);
            // sway is null when the clip could not be loaded; the item is then told it has no idle
            // animation.
            item.HasIdleAnimation = sway != nullptr;
            item.IdleAnimation = idle;
        });
        // The instance stays behind as the template, through which CreateItems reaches the prefab.
        if (MonkeyItem* item = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<MonkeyItem>())
            page.ItemsTemplates.emplace_back(item);
    }
    page.StartItemsPositions = layout.StartItemsPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::monkey
