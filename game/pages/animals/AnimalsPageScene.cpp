/*
 * Builds the animals page as a tree of scene objects and hands it the data it plays with. Build
 * reads the layout, equips the page object, loads one skeleton and atlas per kind, then turns each
 * layout entry into a prefab through MakeAnimalTemplate and leaves one inactive instance of it in
 * ItemsTemplates. The page later reaches the prefab through that instance to make its own copies,
 * so the templates have to exist before the page is visited.
 */
#include "game/pages/animals/AnimalsPageScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/UIPanel.h"
#include "game/pages/animals/Animal.h"
#include "game/pages/animals/AnimalsLayout.h"
#include "game/pages/animals/AnimalsPage.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/scene/SortingPageScene.h"
#include "game/sorting-core/CorrectAnswerBurst.h"

#include <array>
#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr int BackgroundDepth = -10;
// One above the depth of animals at home, 5 + 1 = 6, so the burst draws over them.
constexpr int BurstOrder = AnimalsPage::HomeDepth + 1;

// Art shared by the templates of one kind, which differ only in skin. data may be null, and the
// template then goes without skeleton data.
struct KindArt {
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<Atlas> parts;
};

std::shared_ptr<Prefab> MakeAnimalTemplate(const AnimalsLayout::AnimalTemplate& t, Vector2 size,
                                           const KindArt& art) {
    // The builder captures by value because it can run again for every copy, long after the layout
    // and the art table in Build are gone.
    return Prefab::Create("animals_" + std::to_string(t.kind) + "_" + t.skin,
                          [=](SceneObject& root) {
        auto& animal = root.AddComponent<Animal>();
        // The height also sets the skeleton's offset below: 170 gives a stand at y = -85.
        animal.Size = size;
        animal.AnimalType = static_cast<Animal::Type>(t.kind);
        animal.HasIdleAnimation = true;
        // The animal's point is the middle of its pick box; the skeleton stands on its feet.
        // The stand carries that offset, as the skeleton's own place is reset when it is lifted.
        SceneObject& stand = SceneKit::Child(root, "Stand", {0, -size.y / 2});
        SceneObject& body = SceneKit::Child(stand, "Skeleton");
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.StartSkin = t.skin;
        skeleton.StartAnimation = Animal::IdleAnimationName;
        if (art.data) skeleton.SetSkeletonData(art.data);
        skeleton.SetAtlas(art.parts);
        skeleton.SetSortingOrder(ItemBase::DefaultDepth);
        animal.Skeleton = skeleton;
    });
}

} // namespace

AnimalsPage& AnimalsPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const AnimalsLayout layout =
        AnimalsLayout::Load(*art.files, art.Path(AnimalsLayout::FileName), *art.log);

    SceneObject& pageObject = scene.CreateObject("Animals", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<AnimalsPage>();
    page.RideGroundY = RideGroundY;
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // The waiting rabbits stand low at wide screens: stars a little smaller stay below their feet.
    SortingPageScene::PlaceProgressBar(page, {.Scale = 0.9f});
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    // Without the burst skeleton the page gets no ParticleTemplate from here. The atlas already in
    // art is preferred, and one is made only if there is none.
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.particles ? art.particles : art.MakeAtlas(CorrectAnswerBurst::AtlasFolder),
            BurstOrder);

    // The place in this array is the kind number: 0 bird, 1 rabbit, 2 fish. Reordering it would
    // give animals the wrong skeleton.
    const std::array<const char*, 3> names = {BirdSkeleton, RabbitSkeleton, FishSkeleton};
    std::array<KindArt, 3> kinds;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string name = names[k];
        kinds[k].data = SkeletonData::LoadFile(art.Path("Skeletons/" + name + ".json"), *art.log);
        kinds[k].parts = art.MakeAtlas("Skeletons/" + name);
    }

    // The templates wait, inactive, for the page to copy them.
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    // Switched off before the first template is added, so none of them starts out active in the
    // scene.
    templates.SetActive(false);
    for (const AnimalsLayout::AnimalTemplate& t : layout.Animals) {
        // t.kind indexes kinds directly, so it has to be 0, 1 or 2.
        auto prefab = MakeAnimalTemplate(t, layout.AnimalSize, kinds[static_cast<std::size_t>(t.kind)]);
        if (Animal* animal = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Animal>())
            page.ItemsTemplates.emplace_back(animal);
    }
    // The lists are copied, since layout ends with this call.
    page.SnapItemsPositions = layout.SnapItemsPositions;
    page.StartItemsPositions = layout.StartItemsPositions;
    page.BirdsPositions = layout.BirdsPositions;
    page.RabbitsPositions = layout.RabbitsPositions;
    page.FishPositions = layout.FishPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
