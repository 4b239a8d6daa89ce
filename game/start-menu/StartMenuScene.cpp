/*
 * Builds the start menu's object tree in code and hands its parts to StartMenuPage, which drives
 * them. Build goes from the scaled content (background, clouds, decorations, title, play button,
 * characters) to the corner buttons and the panel, which hang from the page object itself. The
 * helpers above it share one order: the sprite gets its size first, then the collider is fitted to
 * it, then the button component is added. Objects the entrance brings in start at zero scale. The
 * hippo's tap box is used twice, for its own collider and as the area the panel must leave free.
 */
#include "game/start-menu/StartMenuScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/UICornerLayout.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "framework/popup/SimpleImagePopUp.h"
#include "game/media/ButtonSound.h"
#include "game/media/SoundName.h"
#include "game/scene/SceneArt.h"
#include "game/scene/SceneKit.h"
#include "game/start-menu/AnimationController.h"
#include "game/start-menu/MoreGamesPlacement.h"
#include "game/start-menu/MoreGamesWidget.h"
#include "game/start-menu/StartMenuPage.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {
using namespace engine;

constexpr int PopUpDepth = 50; // above the pages, below the loading screen and the splash
constexpr int PanelDepth = 30; // the more-games panel over the page's buttons

// The row from which MakeCharacter builds one character. The name also picks the skeleton file,
// the atlas and the prefix of the animations, so these must be named alike.
struct Character {
    const char* name; // the skeleton and its AnimationName
    // The foot of the tap box, not its middle: the box rises from here by tapSize.y.
    Vector2 position;
    Vector2 tapSize;
    bool inOut;
    std::vector<std::string> sounds; // one: SoundName; two: random sounds
};

UISprite& Sprite(SceneObject& o, const std::shared_ptr<Atlas>& atlas, const char* sprite,
                 Vector2 size, int depth) {
    UISprite& s = SceneKit::Sprite(o, atlas, sprite, depth);
    s.SetDimensions(size.x, size.y);
    return s;
}

// A tappable sprite: the pressed tint and a click sound come with it.
template <class T> T& Button(SceneObject& o) {
    // Takes its size from the widget, so Sprite must already have been called on the object.
    o.AddComponent<BoxCollider>().ResizeToWidget();
    o.AddComponent<UIButton>();
    o.AddComponent<ButtonSound>();
    return o.AddComponent<T>();
}

// "menu_title_drop" is read from Clips/StartMenu/menu_title_drop.json. Clips tests the result and
// leaves out a clip that gives null.
std::shared_ptr<const AnimationClip> Clip(const SceneArt& art, const char* name) {
    const FieldRegistry fields;
    return AnimationClip::LoadFile(art.Path(std::string("Clips/StartMenu/") + name + ".json"),
                                   fields, *art.log);
}

// A clip player that waits for the page to play it; the object starts shrunk to nothing.
ClipPlayer& Clips(SceneObject& o, const SceneArt& art, std::initializer_list<const char*> clips,
                  bool hidden) {
    auto& player = o.AddComponent<ClipPlayer>();
    player.PlayAutomatically = false;
    for (const char* name : clips)
        if (auto clip = Clip(art, name)) player.AddClip(std::move(clip));
    // Only x and y are zero. The object stays invisible until a clip, or the page itself, sets its
    // scale, so a hidden object whose clip is missing does not appear.
    if (hidden) o.GetTransform().SetLocalScale({0, 0, 1});
    return player;
}

AnimationController& MakeCharacter(SceneObject& parent, const SceneArt& art, const Character& c) {
    SceneObject& o = SceneKit::Child(parent, c.name, c.position);
    auto& skeleton = o.AddComponent<SkeletonAnimation>();
    // If the file does not load, the character is still built, only without skeleton data, so the
    // rest of the page is not held up.
    if (auto data = SkeletonData::LoadFile(art.Path(std::string("Skeletons/") + c.name + ".json"),
                                           *art.log))
        skeleton.SetSkeletonData(std::move(data));
    skeleton.SetAtlas(art.MakeAtlas(std::string("Skeletons/") + c.name));
    // The same costume as the controller's initial _prevSkin of 1; the two must agree, or the
    // first change could bring back the costume just worn.
    if (c.inOut) skeleton.StartSkin = "1";
    skeleton.StartAnimation = std::string(c.name) + "_idle";
    auto& collider = o.AddComponent<BoxCollider>();
    collider.SetSize({c.tapSize.x, c.tapSize.y, 0});
    // Raised by half its height so that the box stands on the position. The hippo's box, 420 by
    // 380 at (790, -560), is centred 190 higher and reaches from y -560 to -180.
    collider.SetCenter({0, c.tapSize.y / 2, 0});
    auto& controller = o.AddComponent<AnimationController>();
    controller.Skeleton = &skeleton;
    controller.Button = &o.AddComponent<orvanta::UIButtonSimple>();
    controller.AnimationName = c.name;
    controller.InOut = c.inOut;
    // The number of names decides: one is the fixed sound, two or more switch on the random
    // choice, and none leaves the character silent.
    if (c.sounds.size() == 1) controller.SoundName = c.sounds[0];
    if (c.sounds.size() > 1) {
        controller.RandomSounds = true;
        controller.SoundsNames = c.sounds;
    }
    return controller;
}

// The rate-us card: five stars over the mascot; yes (held two seconds) and later below.
std::shared_ptr<Prefab> MakeRateUsTemplate(const SceneArt& art, std::shared_ptr<Atlas> atlas) {
    // The builder keeps its own copies of both atlas handles, so it does not need `art` to be
    // alive when the card is built.
    return Prefab::Create(
        "RateUsPopUp", [buttons = art.buttons, atlas](SceneObject& root) {
            root.AddComponent<UIPanel>().SetDepth(PopUpDepth);
            auto& popup = root.AddComponent<orvanta::SimpleImagePopUp>();
            SceneObject& veilObject = SceneKit::Child(root, "Background");
            auto& veil = veilObject.AddComponent<UIFilledRect>();
            // Starts fully transparent; the pop-up gets the veil as its Background.
            veil.SetColor({0.08f, 0.07f, 0.1f, 0});
            veilObject.AddComponent<UIStretch>();
            // Far larger than a screen, so a tap beside the card lands here and not on the page
            // below.
            veilObject.AddComponent<BoxCollider>().SetSize({100000, 100000, 0});
            popup.Background = &veil;
            SceneObject& content = SceneKit::MakeScaledContent(root.GetScene(), root, "Content");
            SceneObject& card = SceneKit::Child(content, "PopUpWidget");
            popup.PopUpWidget = &Sprite(card, atlas, "rate_card", {1200, 800}, 1);
            card.AddComponent<BoxCollider>().ResizeToWidget(); // a tap on the card stays on it
            // The card is 800 high, so y -400 is its lower edge and the 240 high buttons lie half
            // on it and half below, from -520 to -280.
            SceneObject& yes = SceneKit::Child(card, "YesButton", {-190, -400});
            Sprite(yes, buttons, "yes", {240, 240}, 3);
            auto& yesButton = Button<orvanta::UIButtonLockable>(yes);
            yesButton.UseChildLock = true;
            popup.YesButton = &yesButton;
            SceneObject& later = SceneKit::Child(card, "LaterButton", {190, -400});
            Sprite(later, buttons, "later", {240, 240}, 3);
            popup.LaterButton = &Button<orvanta::UIButtonSimple>(later);
            SceneKit::ListPageArt(root);
        });
}

// The panel at the right edge of the screen, drawn in layout units.
// It keeps clear of the character whose tap box is `clear`.
MoreGamesWidget& MakePanel(SceneObject& page, const SceneArt& art,
                           const std::shared_ptr<Atlas>& atlas, engine::Rect clear) {
    SceneObject& side = SceneKit::Child(page, "Right Side");
    side.AddComponent<UIAnchor>().SetSide(UIAnchor::Side::Right);
    auto& scaler = side.AddComponent<orvanta::Scaler>();
    scaler.IsUniform = false;
    scaler.SourceSize = {2560, 1536};
    scaler.WorkareaSize = {2048, 1152};
    // The column stands between the anchored side and the panel because two components each write
    // a whole local position: MoreGamesPlacement sets the column's height, MoreGamesWidget the
    // panel's sideways place. On a single object each would wipe out the other's value.
    SceneObject& column = SceneKit::Child(side, "Column");
    auto& placement = side.AddComponent<MoreGamesPlacement>();
    placement.Scaler = &scaler;
    placement.Column = &column.GetTransform();
    placement.Clear = clear;

    // The catcher lies under the panel and over everything else on the page.
    SceneObject& screen = SceneKit::Child(page, "Screen Button");
    // Alpha 0 keeps the catcher unseen while its collider still covers the page. Depth 29 puts it
    // just below the panel's 30, so the tab and the app buttons stay in front of it.
    auto& catcher = screen.AddComponent<UISprite>();
    catcher.SetAtlas(art.popups);
    catcher.SetSpriteName("veil");
    catcher.SetAlpha(0);
    catcher.SetDepth(PanelDepth - 1);
    screen.AddComponent<BoxCollider>().SetSize({100000, 100000, 0});
    auto& screenButton = screen.AddComponent<orvanta::UIButtonSimple>();
    // The panel starts closed; an active catcher would swallow the taps meant for the page. The
    // widget switches it on when it opens.
    screen.SetActive(false);

    const Vector2 closed = MoreGamesWidget::StartPosition;
    SceneObject& o = SceneKit::Child(column, "More Games", closed);
    auto& widget = o.AddComponent<MoreGamesWidget>();
    widget.ScreenButton = &screenButton;
    widget.ButtonTransform = &o.GetTransform();
    // The body spans x -235 to 5 in the widget's space. Open, at (0, 0), it covers 235 units from
    // the screen's edge, which is MoreGamesPlacement's PanelWidth. Closed, 230 further right, it
    // leaves 5 units on the screen, and the tab, centred at -290 + 230 = -60, stays within reach.
    // Change these numbers together.
    SceneObject& body = SceneKit::Child(o, "Panel", {-115, 0});
    Sprite(body, atlas, "panel", {240, 720}, PanelDepth);
    auto& collider = body.AddComponent<BoxCollider>();
    collider.ResizeToWidget();
    widget.TapCollider = &collider;
    SceneObject& tab = SceneKit::Child(o, "Tab", {-290, 0});
    Sprite(tab, art.buttons, "more_games", {170, 170}, PanelDepth + 1);
    widget.Button = &Button<orvanta::UIButtonSimple>(tab);
    // The buttons are added in the order of this list because the widget joins button and app by
    // index alone.
    const std::vector<std::string>& names = widget.AppsShortNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rows are 170 apart, from 255 down to 255 - 170 * 3 = -255 for four apps. With icons 150
        // high they fill -330 to 330, inside the panel's 720.
        SceneObject& app = SceneKit::Child(o, "App " + names[i], {-115, 255 - 170 * static_cast<float>(i)});
        const std::string sprite = "moregames_icon_" + names[i];
        Sprite(app, atlas, sprite.c_str(), {150, 150}, PanelDepth + 2);
        auto& button = Button<orvanta::UIButtonLockable>(app);
        button.UseChildLock = true;
        widget.AppsButtonsList.emplace_back(&button);
    }
    return widget;
}

orvanta::UIButtonSimple& MakeSwitch(Scene& scene, SceneObject& page, const SceneArt& art,
                                    const char* name, const char* sprite, Vector2 margin) {
    SceneObject& o = SceneKit::MakeCornerButtonObject(scene, page, art, name, sprite,
                                                      orvanta::Position::LeftTop);
    // Used without a null check, so the corner button must come with its layout component.
    auto* layout = o.GetComponent<orvanta::UICornerLayout>();
    layout->DefaultMarginSize = margin;
    layout->ColliderExtensionMode = orvanta::BoxColliderExtension::None; // two share the corner
    auto& image = o.AddComponent<orvanta::UIImageButtonSimple>();
    // Only the normal picture is named here. The page fills in the pressed one, and the names for
    // the current state, through UpdateSwitch on the first visit.
    image.NormalSpriteName = sprite;
    return o.AddComponent<orvanta::UIButtonSimple>();
}
} // namespace

StartMenuPage& StartMenuScene::Build(Scene& scene, SceneObject& app, const SceneArt& art,
                                     SceneObject* playTarget) {
    const std::shared_ptr<Atlas> atlas = art.MakeAtlas("Art/StartMenu");
    SceneObject& pageObject = scene.CreateObject("Start Menu", &app.GetTransform());
    pageObject.AddComponent<UIPanel>();
    auto& page = pageObject.AddComponent<StartMenuPage>();
    SceneObject& content = SceneKit::MakeScaledContent(scene, pageObject, "Content");
    SceneKit::MakeBackground(scene, content, art, "Backgrounds/start_menu.svg", 0);

    SceneObject& clouds = SceneKit::Child(content, "Clouds");
    // One place for each of the four drift clips. There are three cloud pictures, so i % 3 + 1
    // gives 1, 2, 3 and then 1 again.
    const Vector2 cloudPlaces[] = {{-900, 560}, {-320, 470}, {380, 610}, {960, 480}};
    for (int i = 0; i < 4; ++i) {
        SceneObject& drift = SceneKit::Child(clouds, "Cloud " + std::to_string(i + 1), cloudPlaces[i]);
        const std::string clip = "menu_cloud_drift_" + std::to_string(i + 1);
        auto& player = Clips(drift, art, {clip.c_str()}, false);
        // Undoes what Clips has just set: the page never starts these clips, it only makes the
        // parent object active.
        player.PlayAutomatically = true;
        const std::string sprite = "cloud_" + std::to_string(i % 3 + 1);
        Sprite(SceneKit::Child(drift, "Cloud"), atlas, sprite.c_str(), {300, 130}, 1);
    }
    page.Clouds = &clouds;

    // The bushes belong to the first step of the entrance and pop up along with the title.
    for (float x : {-170.0f, 170.0f}) {
        SceneObject& bush = SceneKit::Child(content, "Bush", {x, -470});
        Sprite(bush, atlas, "bush", {232, 144}, 2);
        page.FirstAnimations.emplace_back(&Clips(bush, art, {"menu_decoration_pop"}, true));
    }
    // The flowers wait for the second step, when the play button comes in.
    for (float x : {-330.0f, 330.0f}) {
        SceneObject& flower = SceneKit::Child(content, "Flower", {x, -120});
        Sprite(flower, atlas, "flower", {120, 200}, 2);
        page.SecondAnimations.emplace_back(&Clips(flower, art, {"menu_decoration_pop"}, true));
    }

    SceneObject& title = SceneKit::Child(content, "Title", {0, 350});
    Sprite(title, atlas, "title", {1200, 400}, 5);
    page.TitleAnimation = &Clips(title, art, {"menu_title_drop"}, true);

    SceneObject& play = SceneKit::Child(content, "Play", {0, -40});
    Sprite(play, art.buttons, "play", {340, 340}, 6);
    auto& navigate = Button<orvanta::UIButtonNavigateTo>(play);
    // Play only navigates; its target is handed in by the caller, so this page does not need to
    // know what follows it.
    navigate.TargetPanel = playTarget;
    // The page starts the idle clip by the same constant, so clip file and call cannot drift
    // apart. Its pop clip is the one that brings the button up from zero scale.
    page.PlayButtonAnimation =
        &Clips(play, art, {"menu_play_button_pop", StartMenuPage::PlayButtonIdleClip}, true);

    // The hippo must stay last, because the panel's free area below is taken from the last row. It
    // is also the only one that changes costume, and the only one with two sounds.
    const Character characters[] = {
        {"menu_alien", {-860, -560}, {220, 330}, false, {SoundName::MenuAlienGiggle}},
        {"menu_monkey", {-480, -560}, {260, 360}, false, {SoundName::MenuMonkeyOoh}},
        {"menu_robot", {430, -560}, {240, 380}, false, {SoundName::MenuRobotBeep}},
        {"menu_hippo",
         {790, -560},
         {420, 380},
         true,
         {SoundName::MenuHippoSplash1, SoundName::MenuHippoSplash2}},
    };
    for (const Character& c : characters)
        page.ItemsAnimations.emplace_back(&MakeCharacter(content, art, c));

    // The two switches and the gear stand in one row from the left corner, with margins 10, 76 and
    // 142, so 66 apart. A further button here would go at 208.
    page.ToggleMusicButton =
        &MakeSwitch(scene, pageObject, art, "Music", "mainscreen_music_on_normal", {10, 10});
    page.ToggleSoundButton =
        &MakeSwitch(scene, pageObject, art, "Sound", "mainscreen_sound_on_normal", {76, 10});

    // The grown-ups' corner, beside the switches; its page is built after the first frame.
    SceneObject& gear = SceneKit::MakeCornerButtonObject(scene, pageObject, art, "Grown-ups", "settings",
                                                         orvanta::Position::LeftTop);
    auto* gearLayout = gear.GetComponent<orvanta::UICornerLayout>();
    gearLayout->DefaultMarginSize = {142, 10};
    // As with the switches, an extended collider would reach over the neighbours in this corner.
    gearLayout->ColliderExtensionMode = orvanta::BoxColliderExtension::None;
    auto& grownUps = gear.AddComponent<orvanta::UIButtonNavigateTo>();
    grownUps.UseChildLock = true;
    page.GrownUpsButton = &grownUps;

    auto& rate = SceneKit::MakeCornerButton<orvanta::UIButtonLockable>(
        scene, pageObject, art, "Rate us", "rate_us", orvanta::Position::RightTop);
    rate.UseChildLock = true;
    page.RateUsButton = &rate;
    page.RateUsTemplate = MakeRateUsTemplate(art, atlas);

    const Character& hippo = characters[std::size(characters) - 1];
    // The position is the middle of the box's foot, so half the width is taken off for the left
    // edge: 790 - 210 = 580. The free area then runs from x 580 to 1000 and from y -560 to -180,
    // the same as the hippo's collider.
    MoreGamesWidget& panel =
        MakePanel(pageObject, art, atlas,
                  {hippo.position.x - hippo.tapSize.x / 2, hippo.position.y, hippo.tapSize.x,
                   hippo.tapSize.y});
    // Only this panel is made, and GetAppButtonIOS stays empty, which the page allows for.
    page.GetAppButton = &panel;
    // What InitButtons hides when the application shows no external links. Another button that
    // leads out of the game has to be added here as well.
    page.ExternalLinks = {&rate.GetSceneObject(), &panel.GetSceneObject()};
    SceneKit::ListPageArt(pageObject);
    return page;
}

} // namespace game
