/*
 * Builds the professions page as a tree of scene objects and fills in the page's fields. Build
 * loads the layout and the art, creates the page with its containers, then adds one inactive
 * template for each worker and thing in the layout. MakeWorkerTemplate and MakeThingTemplate wrap
 * the assembly of one object in a prefab. ProfessionsPage later goes back to those prefabs to make
 * the objects that are played with, so whatever a copy needs must be set up inside their
 * functions.
 */
#include "game/pages/professions/ProfessionsPageScene.h"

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
#include "game/pages/professions/ProfessionItem.h"
#include "game/pages/professions/ProfessionsLayout.h"
#include "game/pages/professions/ProfessionsPage.h"
#include "game/pages/professions/Worker.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game::professions {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
// Both names must match bones of the worker skeleton, since the followers are given the bone by
// name.
constexpr const char* HeadBoneName = "head";
constexpr const char* HandBoneName = "hand";

// Shared by all the workers, who differ by skin and not by skeleton. data is null when the
// skeleton could not be loaded.
struct WorkerArt {
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<Atlas> parts;
};

// The function captures t and art by value because the prefab keeps it and runs it after this call
// has returned. The shared pointers in art keep the skeleton and atlas alive for later copies.
std::shared_ptr<Prefab> MakeWorkerTemplate(const ProfessionsLayout::WorkerTemplate& t, const WorkerArt& art) {
    return Prefab::Create("Worker " + t.skin, [t, art](SceneObject& root) {
        auto& worker = root.AddComponent<Worker>();
        // The plain cast relies on Validate having limited the trade to 0..3, the values of the
        // enum.
        worker.Profession = static_cast<ProfessionsPage::Profession>(t.profession);
        // Keeps the order of the layout's list, because the index is the place type.
        for (const ProfessionsLayout::Place& p : t.data) worker.Data.push_back({p.position, p.rotationZ});

        // The skeleton hangs FeetBelow under the root, so the worker's own position, from which
        // reach is measured, lies that far above the skeleton's origin.
        SceneObject& body = SceneKit::Child(root, "Skeleton", {0, -ProfessionsPageScene::FeetBelow});
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.StartSkin = t.skin;
        skeleton.StartAnimation = Worker::IdleAnimationName;
        if (art.data) skeleton.SetSkeletonData(art.data);
        skeleton.SetAtlas(art.parts);
        skeleton.SetSortingOrder(ProfessionsPageScene::WorkerOrder);
        worker.Skeleton = skeleton;

        // What the worker takes is drawn above it, in a panel of its own.
        SceneObject& held = SceneKit::Child(root, "Held");
        held.AddComponent<UIPanel>().SetSortingOrder(ProfessionsPageScene::HeldOrder);
        worker.Beside = held.GetTransform();
        // Makes an object that follows a bone's place and rotation, for things worn or held. It is
        // a child of Held and not of the skeleton, so what hangs on it belongs to Held's panel and
        // keeps its sorting order. The lambda captures by reference, which is fine because it is
        // only used within this function.
        auto follow = [&](const char* name, const char* bone) -> Transform& {
            SceneObject& object = SceneKit::Child(held, name);
            auto& follower = object.AddComponent<BoneFollower>();
            follower.Skeleton = skeleton;
            follower.BoneName = bone;
            follower.FollowRotation = true;
            return object.GetTransform();
        };
        worker.HeadBone = follow("HeadBone", HeadBoneName);
        worker.HandBone = follow("HandBone", HandBoneName);
    });
}

// The captured values are copies, as for the workers, so the prefab can build further things after
// Build has ended. The sway clip may be null, and the thing then simply has no idle animation.
std::shared_ptr<Prefab> MakeThingTemplate(const ProfessionsLayout::ThingTemplate& t, const std::shared_ptr<Atlas>& atlas,
                                          const std::shared_ptr<const AnimationClip>& sway) {
    return Prefab::Create(t.sprite, [t, atlas, sway](SceneObject& root) {
        // The picture sits on its own child, so the idle sway turns it alone.
        auto& view = SceneKit::Child(root, "View").AddComponent<UISprite>();
        view.SetAtlas(atlas);
        view.SetSpriteName(t.sprite);
        view.MakePixelPerfect();
        view.SetDepth(ItemBase::DefaultDepth);
        // The item sits on the root and the picture on the child, so moving the item carries the
        // picture along while the sway leaves the root alone.
        auto& item = root.AddComponent<ProfessionItem>();
        item.View = view;
        item.Profession = static_cast<ProfessionsPage::Profession>(t.profession);
        item.Type = static_cast<ProfessionItem::PlaceType>(t.type);
        item.TargetDepth = t.targetDepth;
        auto& idle = root.AddComponent<ClipPlayer>();
        // The clip does not start by itself; the item gets the player and a flag telling whether
        // there is a clip to play.
        idle.PlayAutomatically = false;
        if (sway) idle.AddClip(sway);
        item.HasIdleAnimation = sway != nullptr;
        item.IdleAnimation = idle;
    });
}

} // namespace

// art.files and art.log are dereferenced without a test, so both must be set by the caller. A
// layout file that cannot be used does not stop the build, because Load then returns the built-in
// layout.
ProfessionsPage& ProfessionsPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const ProfessionsLayout layout =
        ProfessionsLayout::Load(*art.files, art.Path(ProfessionsLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up thing grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);
    WorkerArt workerArt;
    workerArt.data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + WorkerSkeleton + ".json"), *art.log);
    workerArt.parts = art.MakeAtlas(std::string("Skeletons/") + WorkerSkeleton);

    SceneObject& pageObject = scene.CreateObject("Professions", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<ProfessionsPage>();
    page.RideGroundY = RideGroundY;
    // Equip comes before the first use of ItemsContainer below, and the object it returns is the
    // parent of the background and the workers.
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // Without the burst skeleton the page gets no particle template from here. The particle atlas
    // in art is reused when there is one, and a new one is made only otherwise.
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.particles ? art.particles : art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The workers stand in the things' frame: their container sits at the content's origin.
    SceneObject& workers = SceneKit::Child(content, "Workers");
    page.WorkersContainer = workers.GetTransform();
    // The waiting and carried things keep above the workers.
    if (page.ItemsContainer) page.ItemsContainer->GetSceneObject().AddComponent<UIPanel>().SetSortingOrder(ItemsOrder);

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // The parent is switched off before any template is put under it, so the templates are
    // inactive in the scene from the moment they are created.
    templates.SetActive(false);
    for (const ProfessionsLayout::WorkerTemplate& t : layout.Workers) {
        if (Worker* worker = MakeWorkerTemplate(t, workerArt)->Instantiate(scene, &templates.GetTransform()).GetComponent<Worker>())
            page.WorkersTemplates.emplace_back(worker);
    }
    const FieldRegistry fields;
    // Loaded once and shared by all the things.
    std::shared_ptr<const AnimationClip> sway = AnimationClip::LoadFile(art.Path(SwayClip), fields, *art.log);
    for (const ProfessionsLayout::ThingTemplate& t : layout.Things) {
        if (ProfessionItem* item = MakeThingTemplate(t, atlas, sway)->Instantiate(scene, &templates.GetTransform()).GetComponent<ProfessionItem>())
            page.ItemsTemplates.emplace_back(item);
    }
    // The layout is local to this function, so the page gets its own copies of the positions. Both
    // lists are needed by the time StartGame runs.
    page.StartItemsPositions = layout.StartItemsPositions;
    page.StartWorkersPositions = layout.StartWorkersPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game::professions
