#include "game/pages/ufo/UfoPageScene.h"

#include "engine/anim/AnimationClip.h"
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
#include "game/pages/ufo/Alien.h"
#include "game/pages/ufo/SpaceShip.h"
#include "game/pages/ufo/UfoLayout.h"
#include "game/pages/ufo/UfoPage.h"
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
constexpr int BeamDepth = -5;
constexpr int DomeDepth = 1;
// Where the ship's pictures sit on the ship (ship-local): the dome's bottom edge at y 40, the
// hull's rim at y 74 (over the seated aliens' feet), the beam's top under the hull.
constexpr Vector2 DomeAt{0, 195};
constexpr Vector2 HullAt{0, -10};
constexpr Vector2 BeamAt{0, -320};

UISprite& Picture(SceneObject& object, const std::shared_ptr<Atlas>& atlas, const std::string& sprite,
                  int depth) {
    UISprite& picture = SceneKit::Sprite(object, atlas, sprite.c_str(), depth);
    picture.MakePixelPerfect();
    return picture;
}

SpaceShip& MakeShip(SceneObject& ships, const std::shared_ptr<Atlas>& atlas, const UfoLayout::Ship& s) {
    SceneObject& object = SceneKit::Child(ships, "Ship " + std::to_string(s.number), s.position);
    object.GetTransform().SetLocalScale({s.scale, s.scale, 1});
    auto& ship = object.AddComponent<SpaceShip>();
    ship.Number = s.number;
    ship.DefaultBoatPosition = s.pilotSeat;
    ship.TargetPositions = s.seats;

    SceneObject& beam = SceneKit::Child(object, "Beam", BeamAt);
    Picture(beam, atlas, "ufo_beam", BeamDepth);
    beam.SetActive(false);
    ship.Beam = beam;
    Picture(SceneKit::Child(object, "Dome", DomeAt), atlas, "ufo_ship_back", DomeDepth);
    // The hull is drawn over the aliens aboard, so they sit inside the ship.
    SceneObject& hull = SceneKit::Child(object, "Hull", HullAt);
    hull.AddComponent<UIPanel>().SetSortingOrder(UfoPageScene::HullOrder);
    Picture(hull, atlas, "ufo_ship_front_" + std::to_string(s.number), 0);
    return ship;
}

std::shared_ptr<Prefab> MakeAlienTemplate(const UfoLayout::AlienTemplate& t, Vector2 size,
                                          std::shared_ptr<const SkeletonData> data,
                                          std::shared_ptr<Atlas> parts,
                                          std::shared_ptr<const AnimationClip> seatClip) {
    return Prefab::Create("ufo_alien_" + t.skin, [=](SceneObject& root) {
        auto& alien = root.AddComponent<Alien>();
        alien.Size = size;
        alien.Color = static_cast<Alien::AlienColor>(t.color);
        alien.EyesCount = t.eyes;
        // The alien's point is the middle of its pick box; the skeleton stands on its feet.
        SceneObject& seat = SceneKit::Child(root, "Seat");
        SceneObject& body = SceneKit::Child(seat, "Skeleton", {0, -size.y / 2});
        auto& skeleton = body.AddComponent<SkeletonAnimation>();
        skeleton.StartSkin = t.skin;
        skeleton.StartAnimation = Alien::IdleAnimationName;
        skeleton.SetSkeletonData(data);
        skeleton.SetAtlas(parts);
        skeleton.SetSortingOrder(ItemBase::DefaultDepth);
        alien.Skeleton = skeleton;
        auto& bob = root.AddComponent<ClipPlayer>();
        bob.PlayAutomatically = false;
        if (seatClip) bob.AddClip(seatClip);
        alien.AlienIdle = bob;
    });
}

} // namespace

UfoPage& UfoPageScene::Build(SceneObject& applicationObject, const SceneArt& art) {
    Scene& scene = applicationObject.GetScene();
    const UfoLayout layout = UfoLayout::Load(*art.files, art.Path(UfoLayout::FileName), *art.log);
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas(AtlasFolder);

    SceneObject& pageObject = scene.CreateObject("Ufo", &applicationObject.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<UfoPage>();
    page.PlimoMustFly = true; // no road in space: the mascot flies off
    page.RideGroundY = RideGroundY;
    SceneObject& content = SortingPageScene::Equip(scene, pageObject, page, art);
    // The ships fill the top edge and the waiting aliens the bottom one: the stars run along
    // the horizon between them.
    SortingPageScene::PlaceProgressBar(
        page, {.Layout = orvanta::ProgressBarLayout::InPlace, .Position = {0, 120}});
    SceneKit::MakeBackground(scene, content, art, Background, BackgroundDepth);
    if (auto burst = SkeletonData::LoadFile(art.Path(CorrectAnswerBurst::SkeletonPath), *art.log))
        page.ParticleTemplate = CorrectAnswerBurst::MakeTemplate(
            burst, art.MakeAtlas(CorrectAnswerBurst::AtlasFolder), BurstOrder);

    // The ships hover in front of the sky; the items' container was made by the equipment.
    SceneObject& ships = SceneKit::Child(content, "Ships");
    for (const UfoLayout::Ship& s : layout.Ships)
        page.SpaceShips.emplace_back(MakeShip(ships, atlas, s));

    // The templates wait, inactive, for the page to copy them.
    auto data = SkeletonData::LoadFile(art.Path(AlienSkeleton), *art.log);
    auto parts = art.MakeAtlas(AlienParts);
    const FieldRegistry fields;
    std::shared_ptr<const AnimationClip> seatClip = AnimationClip::LoadFile(art.Path(SeatClip), fields, *art.log);
    SceneObject& templates = scene.CreateObject("Templates", &pageObject.GetTransform());
    templates.SetActive(false);
    for (const UfoLayout::AlienTemplate& t : layout.Aliens) {
        auto prefab = MakeAlienTemplate(t, layout.AlienSize, data, parts, seatClip);
        if (Alien* alien = prefab->Instantiate(scene, &templates.GetTransform()).GetComponent<Alien>())
            page.AliensTemplates.emplace_back(alien);
    }
    page.FirstAliensPositions = layout.FirstAliensPositions;
    page.SecondAliensPositions = layout.SecondAliensPositions;
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
