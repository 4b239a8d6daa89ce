/*
 * Builds a whole level map from code and inline JSON, so that tests can tap level icons and watch
 * the mascot, the coins and the start of a mini-game. The constructor builds the map first, then
 * the game page that its icons lead to, and names the map as the application's start page. Nothing
 * is loaded at that point: a test may still change components or stored options, and then calls
 * Load. From there on it taps icons by index, reads which page is shown and waits for the game.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/path/BezierPath.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRenderQueue.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/application/EntryPointBase.h"
#include "engine/anim/Animator.h"
#include "framework/hand-hint/TapHandHint.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "game/controllers/TapHintController.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonSimple.h"
#include "game/application/Application.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/levels-map/MapController.h"
#include "game/levels-map/Plimo.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/CoinsWidget.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/TestSortingPage.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/HandAnimator.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace maptest {

using engine::Vector2;

// Reports every pointer on the screen.
class ScreenReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    // The point is ignored, so neither the map nor the test game needs an area of its own to
    // receive pointers.
    bool IsPointInner(engine::Vector3) const override { return true; }
};

// The mascot's fixture: a body whose animations take known times.
inline constexpr const char* PlimoSkeleton = R"({
  "name": "plimo_fixture",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "hat", "bone": "body", "attachment": "hat"}],
  "skins": {"default": {"body": {"body": {"width": 100, "height": 100}}},
            "1": {"hat": {"hat": {"width": 60, "height": 40}}},
            "2": {"hat": {"hat": {"width": 60, "height": 40}}}},
  "animations": {
    "plimo_idle": {"duration": 2, "bones": {"body": {"scale": [[0, 1], [1, 1.05], [2, 1]]}}},
    "plimo_transformation_in": {"duration": 0.5, "bones": {"body": {"scale": [[0, 1], [0.5, 0.5]]}}},
    "plimo_transformation_idle": {"duration": 0.4, "bones": {"body": {"rotate": [[0, 0], [0.4, 360]]}}},
    "plimo_transformation_out": {"duration": 0.5, "bones": {"body": {"scale": [[0, 0.5], [0.5, 1]]}}},
    "plimo_unique_wave": {"duration": 1, "bones": {"body": {"rotate": [[0, 0], [0.5, 10], [1, 0]]}}}
  }
})";

// A burst playing "animation" for the given seconds.
inline std::string Burst(double seconds) {
    // std::to_string writes 0.5 as 0.500000, which is still a valid JSON number. The one
    // attachment key lies at time 0, so the length comes from "duration" alone.
    return R"({"name": "burst", "bones": [{"name": "root"}],
      "slots": [{"name": "ring", "bone": "root"}],
      "skins": {"default": {"ring": {"ring": {"width": 100, "height": 100}}}},
      "animations": {"animation": {"duration": )" +
           std::to_string(seconds) + R"(, "slots": {"ring": {"attachment": [[0, "ring"]]}}}}})";
}

// The level map on a 1920 x 1080 screen at layout scale 1, with six icons 400 units apart on a
// 4000-unit map, the mascot on a straight path through them, and the test mini-game behind
// every icon. Icon i lies at map x 500 + 400 i, so icons 0 to 3 are on screen at offset 0.
struct MapWorld : gametest::GameWorld {
    // Icons lie at map x 500, 900, 1300, 1700, 2100 and 2500, all inside MapWidth. Icons 4 and 5
    // are past the 1920-pixel screen until the map is scrolled.
    static constexpr int Icons = 6;
    static constexpr float MapWidth = 4000;
    static constexpr float IconsFrame = 1200; // where the icons' frame sits on the map

    // Resolves the property names of clip tracks, such as "scale", when the coin widget's clips
    // are parsed.
    engine::FieldRegistry fields;
    // These plain pointers refer to components and objects that belong to the scene, so nothing
    // here deletes them. Except for the coin, they are set by the time the constructor ends.
    game::LevelSelectionPage* page = nullptr;
    game::MapController* map = nullptr;
    game::Plimo* plimo = nullptr;
    game::CoinsWidget* coins = nullptr;
    sortingtest::TestSortingPage* game = nullptr;
    engine::Transform* iconsFrame = nullptr;
    engine::SceneObject* coin = nullptr; // the flying coin while it flies
    // In level order, the same order as the page's LevelsButtons, so an index means the same level
    // in both.
    std::vector<game::LevelIcon*> icons;

private:
    // Made on the first call of Options before the application has options of its own, and kept
    // for the life of the world, so references to it stay good.
    std::unique_ptr<game::OptionsProvider> _early;

public:

    MapWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music",
                     "test_music", "star_in", "coin_add", "level_unlock", "plimo_out", "plimo_in",
                     "plimo_sphere_fly", "box_in", "box_open"},
                    Root::Ui) {
        engine::SceneObject& appObject = app->GetSceneObject();
        BuildMap(appObject);
        // Has to follow BuildMap, because it walks the icons made there to give them their target
        // page.
        BuildGame(appObject);
        app->StartPage = page;
    }

    // What moves with the map hangs under Container: the background and, inside it, the icons'
    // frame with the path, the mascot, the bursts and the hand. The coin widget and the disabler
    // hang under Content instead, so they keep their place on the screen.
    void BuildMap(engine::SceneObject& appObject) {
        engine::Scene& scene = world.Scene();
        engine::SceneObject& pageObject = scene.CreateObject("Map", &appObject.GetTransform());
        page = &pageObject.AddComponent<game::LevelSelectionPage>();
        engine::SceneObject& content = scene.CreateObject("Content", &pageObject.GetTransform());
        engine::SceneObject& mapObject = scene.CreateObject("MapController", &content.GetTransform());
        map = &mapObject.AddComponent<game::MapController>();
        page->MapController = map;
        map->ManipulationReporter = &mapObject.AddComponent<ScreenReporter>();
        engine::SceneObject& container = scene.CreateObject("Container", &content.GetTransform());
        map->Container = container.GetTransform();
        auto& background = scene.CreateObject("Background", &container.GetTransform())
                               .AddComponent<engine::UITexture>();
        // With a left pivot the background's local x 0 is its left edge, so positions below it
        // count as map x. The icons' frame at 1200 and icon 0 at -700 inside it make map x 500.
        background.SetPivot(engine::UIPivot::Left);
        background.SetDimensions(MapWidth, 1536);
        map->Background = background;
        iconsFrame = &scene.CreateObject("Icons", &background.GetTransform()).GetTransform();
        iconsFrame->SetLocalPosition({IconsFrame, 0, 0});

        // The path: anchor 0 left of the first icon, anchor i + 1 on icon i.
        auto& path = scene.CreateObject("Path", iconsFrame).AddComponent<engine::BezierPath>();
        std::vector<engine::BezierPath::Anchor> anchors;
        // IconX(0) is -700, so the path starts at -1100 in the icons' frame, or map x 100. Anchor
        // 0 lies at height 0, while the others are 150 up.
        anchors.push_back({{IconX(0) - 400, 0, 0}, {-100, 0, 0}, {100, 0, 0}});
        for (int i = 0; i < Icons; ++i) {
            engine::SceneObject& o = scene.CreateObject("Level" + std::to_string(i), iconsFrame);
            o.GetTransform().SetLocalPosition({IconX(i), 0, 0});
            auto& icon = o.AddComponent<game::LevelIcon>();
            auto& view = o.AddComponent<engine::UISprite>();
            view.SetDimensions(200, 200);
            // As large as the sprite. Icons are 400 apart and the tap areas 200 wide, so two
            // neighbours never share a point.
            o.AddComponent<engine::BoxCollider>().SetSize({200, 200, 0});
            icon.IconView = view;
            icon.Button = &o.AddComponent<orvanta::UIButtonSimple>();
            engine::SceneObject& star = scene.CreateObject("Star", &o.GetTransform());
            star.GetTransform().SetLocalPosition({0, 100, 0});
            star.SetActive(false);
            icon.StarView = star;
            // The stand is a child of the icons' frame, not of the icon, so its coordinates
            // compare directly with the path's anchors.
            auto& stand = scene.CreateObject("Stand", iconsFrame).GetTransform();
            stand.SetLocalPosition({IconX(i), 150, 0});
            icon.PlimoSettings.Target = stand;
            // Icon 2 alone has the opposite sign, which lets a test tell a value taken from the
            // icon from a constant one.
            icon.PlimoSettings.RotationX = i == 2 ? -1.0f : 1.0f;
            // Depth alternates 0, 1, 0, 1 and so on, and the difficulty below runs 1, 2, 3, 1, 2,
            // 3, so neighbouring icons always differ in both.
            icon.PlimoSettings.Depth = i % 2;
            icon.DifficultyLevel = 1 + i % 3;
            page->LevelsButtons.emplace_back(icon);
            icons.push_back(&icon);
            // The same point as the icon's stand, 150 above its centre, so the end of a path
            // section and the standing place agree.
            anchors.push_back({{IconX(i), 150, 0}, {-100, 0, 0}, {100, 0, 0}});
        }
        path.SetAnchors(anchors);

        engine::SceneObject& plimoObject = scene.CreateObject("Plimo", iconsFrame);
        // The mascot begins at the path's start, before icon 0, so even the first level leaves it
        // a way to go.
        plimoObject.GetTransform().SetLocalPosition(anchors[0].position);
        auto& skeleton = plimoObject.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(engine::SkeletonData::Parse(std::string_view(PlimoSkeleton), world.Log(), "plimo"));
        plimo = &plimoObject.AddComponent<game::Plimo>();
        plimo->Skeleton = skeleton;
        plimo->Curve = path;
        plimo->UniqueAnimations = {"plimo_unique_wave"};
        plimo->UiSortOrder = &plimoObject.AddComponent<engine::UIRenderQueue>();
        auto& front = scene.CreateObject("Front", iconsFrame).AddComponent<engine::UISprite>();
        front.SetDimensions(150, 80);
        front.SetDepth(10);
        plimo->DepthLayer = front;
        map->Plimo = plimo;

        // The two bursts last 0.5 s and 1 s, so a test can tell by time which one is being waited
        // for.
        page->TapAnim = MakeBurst("TapAnim", 0.5);
        map->OpenLevelAnim = MakeBurst("OpenLevelAnim", 1.0);
        engine::SceneObject& disabler = scene.CreateObject("MapDisabler", &content.GetTransform());
        disabler.SetActive(false);
        map->MapDisabler = disabler;

        engine::SceneObject& widget = scene.CreateObject("Coins", &content.GetTransform());
        // Measured from the middle of the screen: 960 + 800 and 540 + 450 put the widget at pixel
        // (1760, 990), near the top right corner.
        widget.GetTransform().SetLocalPosition({800, 450, 0});
        coins = &widget.AddComponent<game::CoinsWidget>();
        coins->Label = &scene.CreateObject("Label", &widget.GetTransform()).AddComponent<engine::UILabel>();
        auto& clips = widget.AddComponent<engine::ClipPlayer>();
        clips.PlayAutomatically = false;
        // Both clips hold the same pulse, from 1 to 1.2 and back in 0.3 s, and differ in name
        // alone.
        for (const char* name : {"widget_add_coin_anim", "widget_anim"}) {
            const std::string text =
                std::string(R"({"name": ")") + name +
                R"(", "wrap": "once", "duration": 0.3, "tracks": [{"property": "scale", "keys": [[0, 1], [0.15, 1.2], [0.3, 1]]}]})";
            clips.AddClip(engine::AnimationClip::Parse(std::string_view(text), fields, world.Log(), name));
        }
        coins->Animation = clips;
        coins->TapCollider = &widget.AddComponent<engine::BoxCollider>();
        // The builder runs when a coin is made from the template and notes the new object in the
        // coin field. It captures this, so the world must stay at the address where it was built.
        coins->CoinTemplate = engine::Prefab::Create("Coin", [this](engine::SceneObject& o) {
            o.AddComponent<engine::UISprite>().SetDimensions(80, 80);
            coin = &o;
        });
        page->CoinsWidget = coins;

        // The tapping hand, in the icons' frame.
        engine::SceneObject& handRoot = scene.CreateObject("TapHand", iconsFrame);
        // The animated hand is a child of a plain root, so the root can be placed without touching
        // what the animator drives on the hand.
        engine::SceneObject& hand = scene.CreateObject("HandHint", &handRoot.GetTransform());
        hand.AddComponent<engine::Animator>().SetController(test::TapHandController());
        auto& hints = pageObject.AddComponent<game::TapHintController>();
        hints.TapHandHint = &hand.AddComponent<orvanta::TapHandHint>();
        page->TapHintController = hints;
    }

    // The name serves twice, for the scene object and as the label under which parsing reports to
    // the log. The burst is a child of the icons' frame, so BuildMap has to create the frame
    // first.
    engine::SkeletonAnimation* MakeBurst(const char* name, double seconds) {
        auto& burst = world.Scene().CreateObject(name, iconsFrame).AddComponent<engine::SkeletonAnimation>();
        burst.SetSkeletonData(engine::SkeletonData::Parse(std::string_view(Burst(seconds)), world.Log(), name));
        return &burst;
    }

    void BuildGame(engine::SceneObject& appObject) {
        engine::Scene& scene = world.Scene();
        engine::SceneObject& object = scene.CreateObject("TestGame", &appObject.GetTransform());
        // Switched off before the page component is added, so the game does not come up together
        // with the map.
        object.SetActive(false);
        game = &object.AddComponent<sortingtest::TestSortingPage>();
        game->ManipulationReporter = &object.AddComponent<ScreenReporter>();
        game->ItemsContainer = scene.CreateObject("Items", &object.GetTransform()).GetTransform();
        game->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        // All six icons lead to the same page, so a test learns that a game began from the page's
        // Games count, not from which page is shown.
        for (game::LevelIcon* icon : icons)
            icon->TargetGamePage = game;
    }

    // Subtracts the frame's own place because icons are positioned inside it: icon 0 gets 500 -
    // 1200 = -700 and icon 5 gets 2500 - 1200 = 1300.
    static float IconX(int i) { return 500 + 400.0f * static_cast<float>(i) - IconsFrame; }
    // Where icon i is on the screen at the map's current offset.
    Vector2 IconOnScreen(int i) const {
        // World positions count from the middle of the screen, one unit per pixel at scale 1,
        // hence the half sizes added below. With the map at offset 0, icon 0 has world x -460 and
        // so screen x 500.
        const engine::Vector3 p = icons[static_cast<std::size_t>(i)]->GetTransform().GetPosition();
        return {p.x + 960, p.y + 540};
    }

    // The stored options; before the app loads, through a provider of its own on the same store.
    game::OptionsProvider& Options() {
        // The answer changes once the application has its own options, so a reference taken before
        // Load is to another provider. Ask again after loading to read what the application holds.
        if (app->AppOptions) return *app->AppOptions;
        if (!_early) _early = std::make_unique<game::OptionsProvider>(world.Store(), world.Log(), world.Clock());
        return *_early;
    }
    // Null while there is no navigation controller, and also when the controller has no active
    // page.
    orvanta::NavigationControl* Shown() const {
        auto& nav = orvanta::EntryPointBase::NavigationController;
        return nav ? nav->ActivePage() : nullptr;
    }
    // Loads the app and waits until the map has appeared and settled.
    void Load() {
        // Call it once, after all changes to the components, since loading is what starts them.
        world.Scene().Load();
        world.StepSeconds(1.5);
    }
    // The position is worked out at the time of the tap, so it also holds after scrolling, but the
    // icon must be on the screen then.
    void TapIcon(int i) { world.Tap(IconOnScreen(i)); }
    // Frames until the test game's page is shown and has started a game, at most `seconds`; the seconds it took.
    double UntilGameShown(double seconds) {
        double waited = 0;
        // The count is taken on entry, so a game begun earlier does not end the wait. Call this
        // right after the tap, before stepping frames, or the start may already have been counted.
        const int games = game->Games;
        // Time is checked before each frame, so the wait can pass the limit by a part of one
        // frame. A limit of 0 returns at once.
        while (waited < seconds && !(Shown() == game && game->Games > games)) {
            world.StepFrames(1);
            waited += test::TestWorld::FrameTime;
        }
        return waited;
    }
};

} // namespace maptest
