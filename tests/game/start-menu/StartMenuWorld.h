/*
 * Builds a complete start menu by hand for tests: two animated characters, popping title and
 * plants, music, sound and rating buttons, an apps panel and a second page. The constructor wires
 * them to the page and hands the finished world to a callback, before the scene is loaded. A test
 * then calls Start and usually StepUntilShown, which steps frames until the menu is up and notes
 * the time. The remaining helpers look at that same running world: its stored options, its scene
 * time, a character's current animation and the navigation controller.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "framework/popup/SimpleImagePopUp.h"
#include "game/application/Application.h"
#include "game/options/OptionsProvider.h"
#include "game/start-menu/AnimationController.h"
#include "game/start-menu/MoreGamesWidget.h"
#include "game/start-menu/StartMenuPage.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace startmenutest {

// Has no behaviour beyond the base page, so a test has somewhere to go from the start menu.
class OtherPage final : public orvanta::PageBase {};

// Two characters (a plain one and one that hides and changes its five costumes), short
// enough that a test sees many animations.
inline constexpr const char* CharacterJson = R"({
  "name": "friends",
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {
    "default": {"body": {"body": {"sprite": "body_0"}}},
    "1": {"body": {"body": {"sprite": "body_1"}}}, "2": {"body": {"body": {"sprite": "body_2"}}},
    "3": {"body": {"body": {"sprite": "body_3"}}}, "4": {"body": {"body": {"sprite": "body_4"}}},
    "5": {"body": {"body": {"sprite": "body_5"}}}
  },
  "animations": {
    "cat_idle": {"duration": 1.0, "bones": {"root": {"rotate": [[0, 0], [1.0, 0]]}}},
    "cat_animation": {"duration": 0.5, "bones": {"root": {"rotate": [[0, 0], [0.5, 10]]}}},
    "hippo_idle": {"duration": 1.0, "bones": {"root": {"rotate": [[0, 0], [1.0, 0]]}}},
    "hippo_animation_in": {"duration": 0.4, "bones": {"root": {"rotate": [[0, 0], [0.4, 10]]}}},
    "hippo_animation_out": {"duration": 0.4, "bones": {"root": {"rotate": [[0, 10], [0.4, 0]]}}}
  }
})";

// A clip that grows its object from nothing to full size in 0.1 s.
inline std::string PopClip(const std::string& name, const char* wrap = "once") {
    // The name and the wrap mode are pasted into the JSON unescaped, so neither may hold a quote
    // or a backslash.
    return R"({"name": ")" + name + R"(", "wrap": ")" + wrap +
           R"(", "tracks": [{"property": "scale", "keys": [[0, 0], [0.1, 1]]}]})";
}

// The catalogue the game ships, so the panel asks for real store identifiers.
inline std::string ReadShippedCatalogue() {
    // Reads the bytes unchanged through to the end; a file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(std::string(SORTING_GAME_RESOURCES) + "/AppsData.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A headless game application whose start page is a start menu built by hand.
struct StartMenuWorld : gametest::GameWorld {
    // The constructor sets these pointers before it calls `configure`, so the callback can use
    // each of them.
    game::StartMenuPage* page = nullptr;
    OtherPage* other = nullptr;
    engine::SceneObject* title = nullptr;
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
    engine::ClipPlayer* play = nullptr;
    game::AnimationController* cat = nullptr;
    game::AnimationController* hippo = nullptr;
    orvanta::UIButtonSimple* music = nullptr;
    orvanta::UIButtonSimple* sound = nullptr;
    orvanta::UIButtonLockable* rate = nullptr;
    game::MoreGamesWidget* panel = nullptr;
    engine::SceneObject* clouds = nullptr;
    // The clips of all the popping objects are parsed against this one registry.
    engine::FieldRegistry fields;

    // `configure` runs after the application woke and before anything started.
    template <class F>
    explicit StartMenuWorld(F configure)
        : GameWorld({"menu_music", "more_games", "cat_meow", "splash_1", "splash_2",
                     "button_click_1"}) {
        // The application already shares these assets, so the catalogue is in place before Start
        // loads the scene.
        assets.Write("AppsData.json", ReadShippedCatalogue());
        engine::Scene& scene = world.Scene();
        engine::SceneObject& appObject = app->GetSceneObject();
        app->BuildName = "googlePlayFree";

        engine::SceneObject& pageObject =
            scene.CreateObject("Start Menu", &appObject.GetTransform());
        page = &pageObject.AddComponent<game::StartMenuPage>();
        page->WaitTimeLoadScreen = 0;
        // Only the clip's name differs here: Clipped makes each clip with PopClip, so "title_drop"
        // is the same 0.1 s growth as "pop".
        title = &Clipped(pageObject, "Title", "title_drop");
        page->TitleAnimation = title->GetComponent<engine::ClipPlayer>();
        first = &Clipped(pageObject, "Bush", "pop");
        page->FirstAnimations.emplace_back(first->GetComponent<engine::ClipPlayer>());
        second = &Clipped(pageObject, "Flower", "pop");
        page->SecondAnimations.emplace_back(second->GetComponent<engine::ClipPlayer>());
        engine::SceneObject& playObject = Clipped(pageObject, "Play", "play_pop");
        play = playObject.GetComponent<engine::ClipPlayer>();
        // A second clip on the same player, next to the "play_pop" that Clipped added. It takes
        // its name from the page's own constant, so the two cannot drift apart, and it loops where
        // "play_pop" runs once.
        play->AddClip(engine::AnimationClip::Parse(
            std::string_view(PopClip(game::StartMenuPage::PlayButtonIdleClip, "loop")), fields,
            world.Log(), "idle"));
        page->PlayButtonAnimation = play;

        // Parsed once and shared: each Character call takes its own copy of the pointer, so moving
        // from that copy leaves `data` valid for the second character.
        auto data =
            engine::SkeletonData::Parse(std::string_view(CharacterJson), world.Log(), "friends");
        // The names "cat" and "hippo" are the prefixes of the animations in CharacterJson, such as
        // "cat_idle" and "hippo_animation_in"; renaming one means renaming the other.
        cat = &Character(pageObject, data, "cat", false);
        cat->SoundName = "cat_meow";
        hippo = &Character(pageObject, data, "hippo", true);
        hippo->RandomSounds = true;
        // Sound names set on the characters must also stand in the list passed to GameWorld above,
        // which writes a WAV for each name.
        hippo->SoundsNames = {"splash_1", "splash_2"};
        page->ItemsAnimations = {cat, hippo};
        clouds = &scene.CreateObject("Clouds", &pageObject.GetTransform());
        page->Clouds = clouds;

        // Both switches hang directly under the page and differ only in their names and in the
        // page field they fill.
        music = &Switch(pageObject, "Music");
        sound = &Switch(pageObject, "Sound");
        page->ToggleMusicButton = music;
        page->ToggleSoundButton = sound;
        engine::SceneObject& rateObject = scene.CreateObject("Rate", &pageObject.GetTransform());
        rate = &rateObject.AddComponent<orvanta::UIButtonLockable>();
        page->RateUsButton = rate;

        engine::SceneObject& panelObject = scene.CreateObject("Panel", &pageObject.GetTransform());
        panel = &panelObject.AddComponent<game::MoreGamesWidget>();
        panel->Button = &scene.CreateObject("Tab", &panelObject.GetTransform())
                             .AddComponent<orvanta::UIButtonSimple>();
        // The screen button is a sibling of the panel, not its child, and starts inactive, so
        // until something activates it the object is out of play.
        engine::SceneObject& screen = scene.CreateObject("Screen", &pageObject.GetTransform());
        panel->ScreenButton = &screen.AddComponent<orvanta::UIButtonSimple>();
        screen.SetActive(false);
        panel->TapCollider = &panelObject.AddComponent<engine::BoxCollider>();
        // The panel moves as a whole: its own transform is the button's transform, and the tab and
        // the app buttons are its children.
        panel->ButtonTransform = &panelObject.GetTransform();
        // Makes four buttons, "App 0" to "App 3", in list order.
        for (int i = 0; i < 4; ++i)
            panel->AppsButtonsList.emplace_back(
                &scene.CreateObject("App " + std::to_string(i), &panelObject.GetTransform())
                     .AddComponent<orvanta::UIButtonLockable>());
        page->GetAppButton = panel;
        page->ExternalLinks = {&rateObject, &panelObject};

        // Placed under the application beside the start menu, not inside it, so hiding the menu's
        // object does not hide this page.
        other = &scene.CreateObject("Other", &appObject.GetTransform()).AddComponent<OtherPage>();
        other->WaitTimeLoadScreen = 0;
        // The builder captures nothing and finds the scene through the root it is given, so it
        // does not depend on the constructor's locals, whenever it runs.
        page->RateUsTemplate = engine::Prefab::Create("RateUs", [](engine::SceneObject& root) {
            auto& popup = root.AddComponent<orvanta::SimpleImagePopUp>();
            engine::Scene& scene = root.GetScene();
            popup.YesButton = &scene.CreateObject("Yes", &root.GetTransform())
                                   .AddComponent<orvanta::UIButtonLockable>();
            popup.LaterButton = &scene.CreateObject("Later", &root.GetTransform())
                                     .AddComponent<orvanta::UIButtonSimple>();
        });
        // Set ahead of the callback, so `configure` can still choose another start page.
        app->StartPage = page;
        configure(*this);
    }
    // For tests that need no changes: the callback does nothing.
    StartMenuWorld() : StartMenuWorld([](StartMenuWorld&) {}) {}

    // Creates a child that stays at zero size until its single clip is played.
    engine::SceneObject& Clipped(engine::SceneObject& parent, const char* name,
                                 const std::string& clip) {
        engine::SceneObject& o = world.Scene().CreateObject(name, &parent.GetTransform());
        auto& player = o.AddComponent<engine::ClipPlayer>();
        // Without this the object could pop up by itself, and a test could not tell whether the
        // page had played the clip.
        player.PlayAutomatically = false;
        player.AddClip(engine::AnimationClip::Parse(std::string_view(PopClip(clip)), fields,
                                                    world.Log(), clip));
        // Matches the clip's first key, scale 0 at 0 s, so playing the clip does not begin with a
        // jump.
        o.GetTransform().SetLocalScale({0, 0, 1});
        return o;
    }

    // `name` serves as both the object's name and the animation prefix. With `inOut` the
    // controller works with separate in and out animations, which CharacterJson has for "hippo"
    // only.
    game::AnimationController& Character(engine::SceneObject& parent,
                                         std::shared_ptr<const engine::SkeletonData> data,
                                         const char* name, bool inOut) {
        engine::SceneObject& o = world.Scene().CreateObject(name, &parent.GetTransform());
        auto& skeleton = o.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(std::move(data));
        // Skin "1" is the first of the five numbered costumes; a plain character keeps the
        // component's own starting skin.
        if (inOut) skeleton.StartSkin = "1";
        auto& c = o.AddComponent<game::AnimationController>();
        c.Skeleton = &skeleton;
        c.Button = &o.AddComponent<orvanta::UIButtonSimple>();
        c.AnimationName = name;
        c.InOut = inOut;
        return c;
    }

    // Puts the sprite, the image button and the simple button on one object and returns the last,
    // which is what the page's fields take.
    orvanta::UIButtonSimple& Switch(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& o = world.Scene().CreateObject(name, &parent.GetTransform());
        o.AddComponent<engine::UISprite>();
        o.AddComponent<orvanta::UIImageButtonSimple>();
        return o.AddComponent<orvanta::UIButtonSimple>();
    }

    // Starts the application; the start menu then shows itself.
    void Start() { world.Scene().Load(); }
    // Frames until the page has completed its appearance (the characters are set to idle
    // anew), then one more so the characters listen to taps; false after 5 s. shownAt is the
    // time of the completion.
    bool StepUntilShown() {
        // Remembers the entry itself and not its name, because the page sets the idle animation
        // anew: the name may be the same before and after, but the entry is another one.
        const auto before = cat->Skeleton->GetCurrent(0);
        // 300 frames make up the 5 s limit, at 60 frames a second.
        for (int i = 0; i < 300; ++i) {
            world.StepFrames(1);
            const auto now = cat->Skeleton->GetCurrent(0);
            // The new entry must also loop, so a one-shot tap animation does not count, and the
            // page must be active.
            if (now && now != before && now->GetLoop() &&
                page->GetSceneObject().IsActiveInHierarchy()) {
                // Taken before the extra frame, so it is the time of the completion and not of the
                // return.
                shownAt = Now();
                world.StepFrames(1);
                return true;
            }
        }
        return false;
    }
    // Stays negative until StepUntilShown has succeeded once.
    double shownAt = -1;
    // The first launch was that many hours before the clock's present.
    void FirstLaunchHoursAgo(double hours) {
        // Turns the clock back, asks fresh options for the first launch at that moment, then
        // restores the clock. For example, 1.5 hours become 5400 seconds; the cast drops any
        // fraction of a second.
        const engine::DateTime now = world.Clock().LocalNow();
        world.Clock().SetLocalNow(now.AddSeconds(-static_cast<long long>(hours * 3600)));
        Options().GetFirstLaunch();
        world.Clock().SetLocalNow(now);
    }
    // The stored options, as the next launch would read them.
    game::OptionsProvider Options() {
        // Each call makes a new provider over the store the application was also given, so it does
        // not rely on values another provider holds in memory.
        return game::OptionsProvider(world.Store(), world.Log(), world.Clock());
    }
    // Scene time in seconds, unlike the date and time that FirstLaunchHoursAgo sets.
    double Now() { return world.Scene().GetTime().TimeSinceStart(); }
    // Gives an empty string when nothing plays on track 0.
    std::string Playing(const game::AnimationController* c) const {
        auto entry = c->Skeleton->GetCurrent(0);
        return entry ? entry->GetAnimationName() : std::string();
    }
    // The controller must already exist, as the static pointer is dereferenced directly.
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace startmenutest
