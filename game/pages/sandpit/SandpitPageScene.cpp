/*
 * Builds the sandpit page's object tree and hands back its page component, with the layout's
 * numbers and two copyable templates filled in. Build loads the layout and two atlases, creates
 * the page object, lets SortingPageScene equip it, and hangs the background and sandbox container
 * under the content object that comes back. The two prefab makers describe a sandbox and a hippo
 * as callbacks, and Build instantiates each once under an inactive parent. The page component has
 * to exist before it is equipped, and the layout has to be read before the hippo prefab, which
 * takes its size from it.
 */
#include "game/pages/sandpit/SandpitPageScene.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/pages/sandpit/Hippo.h"
#include "game/pages/sandpit/Sandbox.h"
#include "game/pages/sandpit/SandpitLayout.h"
#include "game/pages/sandpit/SandpitPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

// The background lies lowest, and a sandbox at 1 stays under the seated hippos at 4 and 6 and the
// waiting ones at 5.
constexpr int BackgroundDepth = -10;
constexpr int SandboxDepth = 1;

// The callback holds its own copy of the atlas pointer, so the atlas lives as long as the prefab
// that may run it.
std::shared_ptr<Prefab> MakeSandboxPrefab(const std::shared_ptr<Atlas>& atlas) {
    return Prefab::Create("Sandbox", [atlas](SceneObject& root) {
        UISprite& view = SceneKit::Sprite(root, atlas, "sandpit_sandbox_1", SandboxDepth);
        view.MakePixelPerfect();
        auto& sandbox = root.AddComponent<Sandbox>();
        sandbox.View = view;
    });
}

std::shared_ptr<Prefab> MakeHippoPrefab(Vector2 size, std::shared_ptr<const SkeletonData> data,
                                        std::shared_ptr<Atlas> parts, std::shared_ptr<Atlas> signs) {
    return Prefab::Create("Hippo", [=](SceneObject& root) {
        auto& hippo = root.AddComponent<Hippo>();
        hippo.Size = size;
        // The hippo's point is the middle of its pick box; the skeleton stands on its feet.
        SceneObject& body = SceneKit::Child(root, "Skeleton", {0, -size.y / 2});
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(parts);
        skeleton.SetSortingOrder(ItemBase::DefaultDepth);
        hippo.Skeleton = skeleton;
        // The sign hangs over the belly and moves with it.
        SceneObject& sign = SceneKit::Child(body, "Sign");
        // The follower takes the bone's place from the hippo's own skeleton, and with rotation on,
        // the sign tilts as the bone does.
        auto& follower = sign.AddComponent<BoneFollower>();
        follower.Skeleton = skeleton;
        follower.BoneName = SandpitPageScene::SignBone;
        follower.FollowRotation = true;
        auto& view = sign.AddComponent<SpriteRenderer>();
        // One above the body, 6 against 5, so the sign draws over its own hippo.
        view.SetSortingOrder(ItemBase::DefaultDepth + 1);
        hippo.ShapeView = view;
        hippo.ShapesAtlas = signs;
        // Names run from sandpit_shape_1 to sandpit_shape_4 in the order of
        // SandpitPage::ShapeType, whose values start at 1: Hexagon is 3 and sits at index 2.
        for (int s = 1; s <= 4; ++s)
            hippo.ShapesList.push_back("sandpit_shape_" + std::to_string(s));
    });
}

} // namespace

SandpitPage& SandpitPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const SandpitLayout layout = SandpitLayout::Load(*art.files, art.Path(SandpitLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);
    // A picked-up hippo grows to about 1.3 times its size (zoom and its overshoot).
    atlas->SetZoom(1.3f);
    const std::shared_ptr<Atlas> parts = art.MakeAtlas(std::string("Skeletons/") + HippoSkeleton);
    parts->SetZoom(1.3f);

    SceneObject& pageObject = scene.CreateObject("Sandpit", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<SandpitPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // If the burst's skeleton fails to load, ParticleTemplate is not assigned here and the rest of
    // the page is still built.
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The sandboxes stand in the items' frame: their container sits at the content's origin.
    page.SandboxesContainer = SceneKit::Child(content, "Sandboxes").GetTransform();

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before anything is instantiated under it, so the templates are not active in
    // the scene even for a moment.
    templates.SetActive(false);
    page.SandboxTemplate =
        MakeSandboxPrefab(atlas)->Instantiate(scene, &templates.GetTransform()).GetComponent<Sandbox>();
    auto data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + HippoSkeleton + ".json"), *art.log);
    page.HippoTemplate = MakeHippoPrefab(layout.HippoSize, data, parts, atlas)
                             ->Instantiate(scene, &templates.GetTransform())
                             .GetComponent<Hippo>();

    page.RideGroundY = RideGroundY;
    // The lists are copied, because the layout is a local that ends with this call.
    page.StartHippoPositions = layout.StartHippoPositions;
    page.EasySandboxesPositions = layout.EasySandboxesPositions;
    page.MediumSandboxesPositions = layout.MediumSandboxesPositions;
    page.HardSandboxesPositions = layout.HardSandboxesPositions;
    page.CirclePositions = layout.CirclePositions;
    page.TrianglePositions = layout.TrianglePositions;
    page.HexagonPositions = layout.HexagonPositions;
    page.SquarePositions = layout.SquarePositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
