/*
 * Assembles the boats page: it loads the layout and art, creates the page object with its
 * background, piers and boat template, and hands the positions to BoatsPage. The boats in play are
 * not made here. MakeBoatPrefab only describes how one is put together, and the page later copies
 * that prefab through the inactive template. Piers are added in layout order, which is the order
 * in which the page deals out their numbers.
 */
#include "game/pages/boats/BoatsPageScene.h"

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
#include "game/pages/boats/Boat.h"
#include "game/pages/boats/BoatsLayout.h"
#include "game/pages/boats/BoatsPage.h"
#include "game/pages/boats/Pier.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

// The drawing orders build on each other: background -10, pier deck 0, marker boat 1, moored boat
// 2, burst 3. Raising Pier::MooredDepth lifts the burst with it, so the burst stays above a boat
// that has just moored.
constexpr int BackgroundDepth = -10;
constexpr int PierDepth = 0;
constexpr int BurstOrder = Pier::MooredDepth + 1;
// Boat parts in the boat's frame (the hull picture's centre is the boat's place).
constexpr Vector2 BoatSize{270, 210};
constexpr Vector2 LifebuoysAt{0, -49}; // on the hull's side
constexpr Vector2 FlagAt{21, 100};     // the top of the mast
constexpr Vector2 WavesAt{0, -78};     // the waterline
constexpr Vector2 DeckAt{0, -15};      // the pier picture's centre, from the pier's place

// The art one boat needs, gathered so that the prefab's builder can hold it by value. A skeleton
// may be null if it did not load; the builder then leaves that component without data.
struct BoatArt {
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<const SkeletonData> hull, waves, flag;
    std::shared_ptr<Atlas> wavesAtlas, flagAtlas;
};

std::shared_ptr<const SkeletonData> LoadSkeleton(const SceneArt& art, const char* name) {
    return SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + name + ".json"), *art.log);
}

std::shared_ptr<Prefab> MakeBoatPrefab(const BoatArt& a) {
    // The builder captures the art by value, so the shared pointers keep it alive for copies made
    // long after Build has returned.
    return Prefab::Create("Boat", [a](SceneObject& root) {
        Scene& scene = root.GetScene();
        auto& hull = root.AddComponent<SkeletonAnimation>();
        if (a.hull) hull.SetSkeletonData(a.hull);
        hull.SetAtlas(a.atlas);
        hull.StartAnimation = BoatsPageScene::RockAnimation;
        hull.SetSortingOrder(ItemBase::DefaultDepth);

        // The waves hang from the root, not from the view, so they stay level while the hull
        // rocks.
        SceneObject& waves = scene.CreateObject("Waves", &root.GetTransform());
        waves.GetTransform().SetLocalPosition({WavesAt.x, WavesAt.y, 0});
        auto& wavesSkeleton = waves.AddComponent<SkeletonAnimation>();
        if (a.waves) wavesSkeleton.SetSkeletonData(a.waves);
        wavesSkeleton.SetAtlas(a.wavesAtlas);
        wavesSkeleton.StartAnimation = BoatsPageScene::WavesAnimation;

        // The hull picture and what it carries ride on the rocking bone.
        SceneObject& view = scene.CreateObject("View", &root.GetTransform());
        auto& follower = view.AddComponent<BoneFollower>();
        // The follower takes the place and rotation of the bone named here. The lifebuoys and the
        // flag are children of the view, so they tilt with the hull picture without followers of
        // their own.
        follower.Skeleton = hull;
        follower.BoneName = "hull";
        follower.FollowRotation = true;
        auto& picture = view.AddComponent<SpriteRenderer>();

        SceneObject& buoys = scene.CreateObject("Lifebuoys", &view.GetTransform());
        buoys.GetTransform().SetLocalPosition({LifebuoysAt.x, LifebuoysAt.y, 0});
        auto& lifebuoy = buoys.AddComponent<SpriteRenderer>();

        SceneObject& flag = scene.CreateObject("Flag", &view.GetTransform());
        flag.GetTransform().SetLocalPosition({FlagAt.x, FlagAt.y, 0});
        auto& flagSkeleton = flag.AddComponent<SkeletonAnimation>();
        if (a.flag) flagSkeleton.SetSkeletonData(a.flag);
        flagSkeleton.SetAtlas(a.flagAtlas);

        // Added last because it is wired to the parts created above; the page reaches the
        // skeletons and pictures of a boat, such as those it fades for the hint, through these
        // references.
        auto& boat = root.AddComponent<Boat>();
        boat.Size = BoatSize;
        boat.Skeleton = hull;
        boat.BoatView = picture;
        boat.Lifebuoy = lifebuoy;
        boat.Waves = wavesSkeleton;
        boat.SkeletonFlag = flagSkeleton;
        boat.Sprites = a.atlas;
        // Names are added in ascending order from 1, so the picture for n lifebuoys sits at index
        // n - 1. Four are needed because the harder levels use the counts 2, 3 and 4. The hull
        // pictures follow the same numbering.
        for (int n = 1; n <= 4; ++n)
            boat.LifebuoySprites.push_back("boats_lifebuoy_" + std::to_string(n));
        for (int k = 1; k <= Boat::PicturesCount; ++k)
            boat.BoatsSprites.push_back("boats_hull_" + std::to_string(k));
    });
}

} // namespace

BoatsPage& BoatsPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    // Load falls back to the built-in layout when the file cannot be used, so the code below needs
    // no failure branch of its own.
    const BoatsLayout layout =
        BoatsLayout::Load(*art.files, art.Path(BoatsLayout::FileName), *art.log);
    // The art is loaded once and shared by the template and all boats copied from it; the piers
    // draw from the same main atlas.
    BoatArt boatArt;
    boatArt.atlas = art.MakeAtlas(AtlasFolder);
    boatArt.hull = LoadSkeleton(art, HullSkeleton);
    boatArt.waves = LoadSkeleton(art, WavesSkeleton);
    boatArt.flag = LoadSkeleton(art, FlagSkeleton);
    boatArt.wavesAtlas = art.MakeAtlas(std::string("Skeletons/") + WavesSkeleton);
    boatArt.flagAtlas = art.MakeAtlas(std::string("Skeletons/") + FlagSkeleton);

    SceneObject& pageObject = scene.CreateObject("Boats", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<BoatsPage>();
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // At wide screens the lowest pier reaches the bottom edge: the stars go right of it,
    // below the waiting boats.
    SortingPageScene::PlaceProgressBar(page, {.XScreenAnchor = 1, .Scale = 0.9f});
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // The burst of a right answer shows over the boat that has just moored.
    if (auto data = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            data, art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The piers stand in the items' frame: their container sits at the content's origin.
    SceneObject& piers = SceneKit::Child(content, "Piers");
    for (std::size_t i = 0; i < layout.Piers.size(); ++i) {
        SceneObject& pierObject = SceneKit::Child(piers, "Pier " + std::to_string(i + 1));
        // This place is also the origin for the marker's position, the berths and the drop reach,
        // so moving a pier in the layout moves all of them with it.
        pierObject.GetTransform().SetLocalPosition({layout.Piers[i].x, layout.Piers[i].y, 0});
        auto& pier = pierObject.AddComponent<Pier>();
        pier.DefaultBoatPosition = layout.DefaultBoatPosition;
        SceneObject& deck = SceneKit::Child(pierObject, "Deck", DeckAt);
        SceneKit::Sprite(deck, boatArt.atlas, "boats_pier", PierDepth).MakePixelPerfect();
        page.Piers.emplace_back(pier);
    }

    // The template waits, inactive, for the page to copy it.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // The parent is switched off before the template is created under it, so the template is never
    // active in the scene.
    templates.SetActive(false);
    const auto prefab = MakeBoatPrefab(boatArt);
    // The template has to come from Instantiate, because BoatsPage::CreateBoats asks its scene
    // object for the prefab and makes no boats without one.
    page.BoatTemplate = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Boat>();

    // The lists are copied into the page, as the layout is a local that ends with this method.
    // Start positions are local to the items container, while both berth lists are local to a
    // pier.
    page.StartBoatsPositions = layout.StartBoatsPositions;
    page.EasyPositions = layout.EasyPositions;
    page.HardTargetPierPositions = layout.HardTargetPierPositions;
    page.RideGroundY = RideGroundY;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
