/*
 * Builds the fiord page's object tree and hands the page what it needs to play. Build loads the
 * layout, makes the page with its background and ships container, then creates one ship prefab and
 * a prefab for each Viking in the layout. An instance of each prefab is kept under an inactive
 * object as a template, and FiordPage later reaches the prefab through that instance to make its
 * copies. The skeleton art is loaded once for each kind and shared by the prefabs that draw it.
 */
#include "game/pages/fiord/FiordPageScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "game/pages/fiord/FiordLayout.h"
#include "game/pages/fiord/FiordPage.h"
#include "game/pages/fiord/Ship.h"
#include "game/pages/fiord/Viking.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
// The waterline under a ship's hull (ship-local) and the waves' width there.
constexpr Vector2 WavesAt{0, -150};
constexpr Vector3 WavesScale{1.35f, 1.1f, 1};

// A skeleton's data with the atlas of its parts. The data may be empty, so the prefab builders
// test it before setting it.
struct SkeletonArt {
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<Atlas> parts;
};

// One name leads to both halves: "Skeletons/" plus the name is the atlas folder, and the same with
// ".json" is the data file. The art's log must be set, as it is dereferenced here.
SkeletonArt LoadSkeleton(const SceneArt& art, const std::string& name) {
    return {SkeletonData::LoadFile(art.Path("Skeletons/" + name + ".json"), *art.log),
            art.MakeAtlas("Skeletons/" + name)};
}

std::shared_ptr<Prefab> MakeShipPrefab(const SkeletonArt& ship, const SkeletonArt& waves) {
    // The art is captured by value, so the builder keeps its own share of it after this function
    // returns.
    return Prefab::Create("Ship", [ship, waves](SceneObject& root) {
        SceneObject& ring = SceneKit::Child(root, "Waves", WavesAt);
        // The stretch sits on the waves' own object, so the hull beside it keeps its proportions.
        ring.GetTransform().SetLocalScale(WavesScale);
        auto& wavesSkeleton = ring.AddComponent<SkeletonAnimation>();
        if (waves.data) wavesSkeleton.SetSkeletonData(waves.data);
        wavesSkeleton.SetAtlas(waves.parts);
        wavesSkeleton.StartAnimation = FiordPageScene::WavesAnimation;
        wavesSkeleton.SetSortingOrder(FiordPageScene::WavesOrder);

        SceneObject& hull = SceneKit::Child(root, "Hull");
        auto& skeleton = hull.AddComponent<SkeletonAnimation>();
        if (ship.data) skeleton.SetSkeletonData(ship.data);
        skeleton.SetAtlas(ship.parts);
        skeleton.SetSortingOrder(FiordPageScene::ShipOrder);
        auto& component = root.AddComponent<Ship>();
        component.Skeleton = skeleton;
    });
}

std::shared_ptr<Prefab> MakeVikingTemplate(const FiordLayout::VikingTemplate& t, Vector2 bigSize,
                                           float scale, const SkeletonArt& art) {
    // Copying the captures matters: t refers to an entry of the layout, which is a local of Build.
    // The size is part of the name because a big and a small Viking can share a skin.
    return Prefab::Create("fiord_viking_" + std::to_string(t.size) + "_" + t.skin, [=](SceneObject& root) {
        auto& viking = root.AddComponent<Viking>();
        // The pick box shrinks with the drawing. With the built-in 190 x 260 and 0.7, a small
        // Viking's box is 133 x 182 and its stand lies 91 below the middle; a big one's lies 130
        // below.
        viking.Size = bigSize * scale;
        viking.VikingSize = static_cast<FiordSize>(t.size);
        viking.VikingColor = static_cast<FiordColor>(t.color);
        viking.Type = t.type;
        // The Viking's point is the middle of its pick box; the skeleton stands on its feet,
        // drawn at its size on a stand of its own (the Viking's own scale is the page's to zoom).
        SceneObject& stand = SceneKit::Child(root, "Stand", {0, -viking.Size.y / 2});
        stand.GetTransform().SetLocalScale({scale, scale, 1});
        SceneObject& body = SceneKit::Child(stand, "Skeleton");
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.StartSkin = t.skin;
        skeleton.StartAnimation = Viking::IdleAnimationName;
        if (art.data) skeleton.SetSkeletonData(art.data);
        skeleton.SetAtlas(art.parts);
        skeleton.SetSortingOrder(ItemBase::DefaultDepth);
        viking.Skeleton = skeleton;
    });
}

} // namespace

FiordPage& FiordPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Never fails: a file that cannot be used gives the built-in layout, so the code below needs
    // no check.
    const FiordLayout layout = FiordLayout::Load(*art.files, art.Path(FiordLayout::FileName), *art.log);

    SceneObject& pageObject = scene.CreateObject("Fiord", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<FiordPage>();
    page.RideGroundY = RideGroundY;
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // Without the burst's skeleton the page simply gets no particle template. The particle atlas
    // already in art is used if there is one, to avoid making a second.
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.particles ? art.particles : art.MakeAtlas(CorrectAnswerBurst::AtlasFolder),
            BurstOrder);

    // The ships lie in the Vikings' frame: their container sits at the content's origin.
    page.ShipsContainer = SceneKit::Child(content, "Ships").GetTransform();

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before the templates are made beneath it, so that they are never active in the
    // scene.
    templates.SetActive(false);
    const auto shipPrefab = MakeShipPrefab(LoadSkeleton(art, ShipSkeleton), LoadSkeleton(art, WavesSkeleton));
    page.ShipTemplate = shipPrefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Ship>();
    // Loaded once ahead of the loop, so the twenty-four templates share one skeleton and one
    // atlas.
    const SkeletonArt vikings = LoadSkeleton(art, VikingSkeleton);
    for (const FiordLayout::VikingTemplate& t : layout.Vikings) {
        const float scale = t.size == static_cast<int>(FiordSize::Small) ? layout.SmallScale : 1.0f;
        auto prefab = MakeVikingTemplate(t, layout.VikingSize, scale, vikings);
        // An instance without a Viking component is left out of the list, and FiordPage then
        // reports that combination as missing when it needs it.
        if (Viking* viking = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Viking>())
            page.VikingsTemplates.emplace_back(viking);
    }
    // Copied into the page, because the layout ends with this function while the page reads the
    // positions when the game starts.
    page.EasyShipsPositions = layout.EasyShipsPositions;
    page.HardShipsPositions = layout.HardShipsPositions;
    page.VikingsStartPositions = layout.VikingsStartPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
