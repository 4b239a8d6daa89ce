/*
 * Builds the more-games page: a strip of app icons moved by physics, and below it one larger
 * companion button. Both kinds of button come from MakeAppButton, which ties the hold, the swipe
 * check and the store call together. The strip starts empty here; the screen gets a template and a
 * list of icons, and MoreGamesPage has them turned into items at the first visit.
 */
#include "game/grown-ups/MoreGamesScene.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "framework/more-games/UIMoreGames.h"
#include "framework/more-games/UIMoreGamesItem.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/strip/StripItem.h"
#include "framework/strip/StripManager.h"
#include "game/grown-ups/HoldEndsOnSwipe.h"
#include "game/grown-ups/MoreGamesPage.h"
#include "game/media/ButtonSound.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"

#include <memory>

namespace game {

namespace {
using namespace engine;

constexpr Color Ink{0x3a / 255.0f, 0x2a / 255.0f, 0x22 / 255.0f, 1};
constexpr float ItemSize = 400; // an icon's place on the strip, in layout units

// The box height follows the font, leaving room above and below the letters: size 100 gives 160
// units, size 52 gives 83.2.
UILabel& Text(SceneObject& parent, const char* name, Vector2 at, int size, const char* text) {
    auto& label = SceneKit::Child(parent, name, at).AddComponent<UILabel>();
    label.SetFontSize(size);
    label.SetColor(Ink);
    label.SetAlignment(TextAlignment::Center);
    label.SetDimensions(1800, static_cast<float>(size) * 1.6f);
    label.SetText(text);
    label.SetDepth(5);
    return label;
}

// One app: its icon; a hold of two seconds opens its store page. On the strip the countdown
// balloon stays away (the page's hint says to hold), so a swipe shows none.
void MakeAppButton(SceneObject& o, float iconSize, bool balloon) {
    auto& collider = o.AddComponent<BoxCollider>();
    // The touch area is the full place on the strip, not just the picture: around a 320-unit icon
    // it leaves 40 units on each side.
    collider.SetSize({ItemSize, ItemSize, 0});
    SceneObject& iconObject = SceneKit::Child(o, "Icon");
    auto& icon = iconObject.AddComponent<UISprite>();
    // Only size and depth are set; the item holds the sprite, so the picture can be chosen later.
    icon.SetDimensions(iconSize, iconSize);
    icon.SetDepth(4);
    auto& item = o.AddComponent<orvanta::UIMoreGamesItem>();
    item.Icon = &icon;
    o.AddComponent<UIButton>();
    o.AddComponent<ButtonSound>();
    auto& button = o.AddComponent<orvanta::UIButtonLockable>();
    button.UseChildLock = true;
    button.ShowBanner = balloon;
    // The click handler keeps a checked reference instead of a raw pointer, so a click after the
    // item is gone does nothing.
    engine::Ref<orvanta::UIMoreGamesItem> target = &item;
    // Sits on the same object as the button, to receive the same press and drag events and cut the
    // hold short on a swipe.
    o.AddComponent<HoldEndsOnSwipe>().Button = &button;
    button.Click.Add([target](orvanta::UIButtonSimpleBase*, const EventArgs&) {
        if (orvanta::UIMoreGamesItem* i = target.Get()) i->GoToStore();
    });
}
} // namespace

MoreGamesPage& MoreGamesScene::Build(SceneObject& app, const SceneArt& art) {
    Scene& scene = app.GetScene();
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas("Art/GrownUps");
    // The app icons come from the start menu's art, so this page needs two atlases, and both are
    // listed for it at the end.
    const std::shared_ptr<Atlas> icons = art.MakeAtlas("Art/StartMenu");
    SceneObject& pageObject = scene.CreateObject("More Games", &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<MoreGamesPage>();
    pageObject.AddComponent<PhysicsWorld>(); // the strip's springs

    SceneObject& veil = SceneKit::Child(pageObject, "Backdrop");
    veil.AddComponent<UIFilledRect>().SetColor({0xdf / 255.0f, 0xee / 255.0f, 0xfc / 255.0f, 1});
    veil.AddComponent<UIStretch>();
    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    Text(content, "Title", {0, 475}, 100, "More games");
    Text(content, "Hint", {0, 385}, 52, "Hold an app for two seconds to see it in the store");
    SceneKit::Sprite(SceneKit::Child(content, "Shelf", {0, 90}), atlas, "strip_shelf", 1).SetDimensions(2500, 450);

    SceneObject& managerObject = SceneKit::Child(content, "Strip Manager", {0, 90});
    auto& manager = managerObject.AddComponent<orvanta::StripManager>();
    SceneObject& stripObject = SceneKit::Child(managerObject, "Strip");
    auto& body = stripObject.AddComponent<RigidBody2D>();
    // Without this the row would fall off its shelf, as it is an ordinary moving body.
    body.GravityScale = 0;
    // Lets the row slow down and stop by itself after a flick.
    body.LinearDamping = 6;
    SceneObject& point = SceneKit::Child(managerObject, "Resting Point");
    SceneKit::Sprite(SceneKit::Child(managerObject, "Mark", {0, -245}), atlas, "strip_mark", 2).SetDimensions(120, 60);
    // The springs stand at the resting point: neither end of the row stays past it.
    auto spring = [&](const char* name) -> SpringJoint2D& {
        // Both springs pull on the same body, the row, and differ only in name and in the role the
        // manager gives them. They hang from the manager's object, which stays still while the row
        // moves.
        auto& joint = SceneKit::Child(managerObject, name).AddComponent<SpringJoint2D>();
        joint.ConnectedBody = &body;
        joint.Frequency = 2.5f;
        // A ratio of 1 is critical damping: the row comes back without swinging to and fro.
        joint.DampingRatio = 1;
        // Off at first, so the row moves freely until a spring is switched on.
        joint.SetEnabled(false);
        return joint;
    };
    manager.Strip = &stripObject;
    manager.LeftSpring = &spring("Left Spring");
    manager.RightSpring = &spring("Right Spring");
    manager.AutoCorrectingPoint = &point.GetTransform();
    manager.OneItemStep = true;
    manager.ScaleCoeffForDrag = 1; // set to the page's scale when it is shown

    auto& screen = pageObject.AddComponent<orvanta::UIMoreGames>();
    screen.ItemsList = &stripObject;
    // Run for each icon made from the template. MakeAppButton must come first, because the strip
    // item takes the collider it adds as its tap area.
    screen.ItemTemplate = Prefab::Create("App", [](SceneObject& o) {
        MakeAppButton(o, 320, false);
        o.AddComponent<orvanta::StripItem>().TapCollider = o.GetComponent<BoxCollider>();
    });
    // Each name gives two strings: tobbar becomes the sprite icon_tobbar and the text
    // moregames_icon_tobbar. A new app therefore needs a sprite of that name in the start menu's
    // atlas.
    for (const char* name : {"tobbar", "mirrow2", "plovet", "corvillo", "quellin"})
        screen.Icons.push_back({icons, std::string("icon_") + name, std::string("moregames_icon_") + name});
    SceneObject& companion = SceneKit::Child(content, "Companion App", {0, -320});
    // Not on the strip, so it is built directly instead of from the template, with a smaller icon
    // and with the balloon shown during the hold.
    MakeAppButton(companion, 260, true);
    screen.CompanionAppButton = companion.GetComponent<orvanta::UIMoreGamesItem>();
    // Set by hand, since this item is not one that the screen makes from its template.
    screen.CompanionAppButton->Screen = &screen;
    // A child of the button, so it moves with it; 165 below the centre puts it under the icon,
    // whose lower edge is at 130.
    Text(companion, "Label", {0, -165}, 52, "Corvillo");
    SceneObject& reserve = SceneKit::Child(pageObject, "Reserve Event System");
    reserve.AddComponent<UICamera>();
    // Kept inactive, so it handles no input beside the scene's own camera until it is switched on.
    reserve.SetActive(false);
    screen.ReserveEventSystem = &reserve;
    page.Screen = &screen;
    page.Strip = &manager;

    auto& back = SceneKit::MakeCornerButton<orvanta::UIButtonGoBack>(scene, pageObject, art, "Back", "back",
                                                                    orvanta::Position::LeftTop);
    // Above the page's content, which uses depths 1 to 5.
    back.GetSceneObject().GetComponent<UISprite>()->SetDepth(30);
    SceneKit::ListPageArt(pageObject, {atlas, icons});
    return page;
}

} // namespace game
