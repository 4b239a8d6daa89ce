// The start-up splash and the loading screen of page changes, with the application object.
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "framework/application/ApplicationBase.h"
#include "framework/loading/LoadingPageSplashScreen.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "framework/splash-screen/SplashScreenPage.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

using namespace orvanta;

namespace {

// Steps a test world through application start-up and page changes, and checks when things happen
// relative to the splash and the loading cover. Pages count their navigation callbacks; a start-up
// fixture builds the scene, sets the application up, then loads the scene and records when the app
// reports its start. The registry in EntryPointBase outlives a single world, so it is reset before
// application objects are created. The loading case adds a software renderer, because there the
// page change waits for a drawn cover.
class CountingPage final : public PageBase {
public:
    int navigatedTo = 0;
    int completed = 0;
    void OnNavigatedTo(const std::any& arg) override {
        ++navigatedTo;
        PageBase::OnNavigatedTo(arg);
    }
    void OnNavigatedToCompleted() override {
        ++completed;
        PageBase::OnNavigatedToCompleted();
    }
};

class TestApplication final : public ApplicationBase {
protected:
    void Awake() override {
        // Set ahead of the base Awake, so whatever reads Current from there on, the tests
        // included, finds this application.
        Current = this;
        ApplicationBase::Awake();
    }
};

std::shared_ptr<engine::Texture> Solid(int w, int h) {
    auto t = engine::Texture::Create(w, h, "solid");
    // A null rectangle fills the whole surface. The colour is a raw pixel value, read in the
    // surface's own format.
    SDL_FillRect(const_cast<SDL_Surface*>(t->GetSurface()), nullptr, 0xff3080ff);
    return t;
}

std::shared_ptr<engine::Prefab> SplashTemplate() {
    // The builder fills in the root object it is given; the card becomes its child, so it goes
    // when the splash is destroyed.
    return engine::Prefab::Create("Splash", [](engine::SceneObject& root) {
        root.AddComponent<engine::UIPanel>().SetDepth(100);
        auto& splash = root.AddComponent<SplashScreenPage>();
        auto& card = root.GetScene()
                         .CreateObject("Card", &root.GetTransform())
                         .AddComponent<engine::UITexture>();
        card.SetMainTexture(Solid(8, 8));
        splash.Background = &card;
    });
}

// A UI root with the application and two pages; the times the app started are recorded.
struct StartUp {
    // Loading is deferred because the application takes its start page and splash settings at
    // load: they must be set before scene.Load() at the end of the constructor.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TestApplication* app = nullptr;
    CountingPage* home = nullptr;
    CountingPage* other = nullptr;
    // Scene times in seconds, one entry per start, so a size above 1 means the app started twice.
    std::vector<double> startedAt;

    explicit StartUp(bool showSplash, std::shared_ptr<engine::Prefab> splash = SplashTemplate()) {
        EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        engine::SceneObject& root = scene.CreateObject("Application", &ui.GetTransform());
        app = &root.AddComponent<TestApplication>();
        home = &scene.CreateObject("Home", &root.GetTransform()).AddComponent<CountingPage>();
        other = &scene.CreateObject("Other", &root.GetTransform()).AddComponent<CountingPage>();
        app->StartPage = home;
        app->ShowSplashScreen = showSplash;
        app->SplashScreenTemplate = std::move(splash);
        // Captures this, so the fixture has to stay at one address while the application lives.
        app->AppStarted = [this] { startedAt.push_back(world.Scene().GetTime().TimeSinceStart()); };
        scene.Load();
    }
    // The destructor body runs before the members are destroyed, so the registry is emptied while
    // the world still exists.
    ~StartUp() { EntryPointBase::ResetRegistry(); }
    // Found by the prefab's name among the application's children; null once the splash has been
    // destroyed.
    engine::Transform* SplashObject() const { return app->GetTransform().Find("Splash"); }
};

TEST(SplashScreen, TheAppStartsAsTheSplashBeginsToFadeAndTheSplashIsGoneSoonAfter) {
    StartUp s(true);
    SplashScreenPageBase* splash = EntryPointBase::Current->SplashScreen.Get();
    ASSERT_NE(splash, nullptr);
    // Both pointers are good only while the splash exists; their last use is during the fade.
    auto* panel = splash->GetComponent<engine::UIPanel>();
    auto* card = splash->GetComponentInChildren<engine::UITexture>();
    // The splash waits 3.5 s and fades for 0.3 s. The steps land at 3.45 (still waiting), 3.55
    // (started), 3.70 (fading) and 3.85 (past the end at 3.8).
    s.world.StepSeconds(3.45);
    EXPECT_TRUE(s.startedAt.empty());
    EXPECT_EQ(s.home->completed, 0) << "the start page waits for the splash, not its load";
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    s.world.StepSeconds(0.1);
    ASSERT_EQ(s.startedAt.size(), 1u);
    // Within one fixed step (0.02 s) and one frame: the timer counts in fixed steps.
    EXPECT_NEAR(s.startedAt[0], 3.5, 0.04);
    EXPECT_EQ(s.home->completed, 1);
    s.world.StepSeconds(0.15); // inside the fade
    EXPECT_GT(panel->GetAlpha(), 0.0f);
    EXPECT_LT(panel->GetAlpha(), 1.0f);
    EXPECT_NE(s.SplashObject(), nullptr);
    EXPECT_TRUE(card->GetMainTexture());
    s.world.StepSeconds(0.15); // 3.85 s
    EXPECT_EQ(s.SplashObject(), nullptr);
    EXPECT_EQ(EntryPointBase::Current->SplashScreen.Get(), nullptr);
    // Time enough for a second start or completion to show up, if one were still pending.
    s.world.StepSeconds(2);
    EXPECT_EQ(s.startedAt.size(), 1u);
    EXPECT_EQ(s.home->completed, 1);
}

TEST(SplashScreen, StartHideWithATimeFadesAfterThatTime) {
    test::TestWorld world;
    engine::SceneObject& o = world.Scene().CreateObject("Splash");
    o.AddComponent<engine::UIPanel>();
    auto& splash = o.AddComponent<SplashScreenPage>();
    // Both events write to one list, so entry 0 is the start of the fade and entry 1 its end.
    std::vector<double> events;
    auto started = splash.StartHideEvent.Subscribe(
        [&] { events.push_back(world.Scene().GetTime().TimeSinceStart()); });
    auto finished = splash.FinishHideEvent.Subscribe(
        [&] { events.push_back(world.Scene().GetTime().TimeSinceStart()); });
    splash.StartHide(engine::Seconds(2));
    EXPECT_FLOAT_EQ(splash.TimeToShowSeconds, 2.0f);
    // Passes the whole run: 2 s of wait and 0.3 s of fade end at about 2.3 s.
    world.StepSeconds(3);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0], 2.0, 0.04);
    EXPECT_NEAR(events[1] - events[0], 0.3, 0.04);
    EXPECT_EQ(world.Scene().GetRootCount(), 0) << "the splash destroyed itself";
}

TEST(SplashScreen, ASecondStartHideRetimesTheWaitAndTheStartIsAnnouncedOnce) {
    test::TestWorld world;
    engine::SceneObject& o = world.Scene().CreateObject("Splash");
    auto& splash = o.AddComponent<SplashScreenPage>();
    int started = 0;
    auto sub = splash.StartHideEvent.Subscribe([&] { ++started; });
    splash.StartHide();
    world.StepSeconds(1);
    // Called 1 s in, this moves the start to about 1.5 s; the check at 1.6 s would still count 0
    // if the first wait had been kept.
    splash.StartHide(engine::Seconds(0.5));
    world.StepSeconds(0.6);
    EXPECT_EQ(started, 1);
    // Now at 5.6 s, beyond the 3.5 s wait of the start-up case, so a leftover first timer would
    // have raised the count to 2.
    world.StepSeconds(4);
    EXPECT_EQ(started, 1);
}

TEST(SplashScreen, WithoutAUsableTemplateTheAppStartsWhenTheStartPageHasLoaded) {
    // Two unusable templates: none at all, and a prefab whose object carries no splash page.
    for (auto templ : {std::shared_ptr<engine::Prefab>{},
                       engine::Prefab::Create("Empty", [](engine::SceneObject&) {})}) {
        StartUp s(true, templ);
        EXPECT_TRUE(s.world.LogContains("starting without a splash"));
        // Just past the 1 s load wait and far short of 3.5 s, so a start by now cannot have waited
        // for a splash.
        s.world.StepSeconds(1.2);
        EXPECT_EQ(s.startedAt.size(), 1u) << "the start page's load wait of 1 s";
        EXPECT_EQ(s.home->completed, 1);
    }
}

// ---- the loading screen, drawn by the real renderer ----

struct Drawn {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws into the surface above, so the surface is declared first and freed last.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Drawn() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

TEST(LoadingScreen, TheChangeRunsOnlyAfterTheCoverHasBeenDrawnAndOncePerShowing) {
    for (const bool coverDraws : {true, false}) {
        // Reset at the top, so neither pass depends on what ran before it.
        EntryPointBase::ResetRegistry();
        // Made before the scene loads, so the application makes the loading screen at start.
        test::TestWorld world{test::TestWorld::Loading::Deferred};
        engine::Scene& scene = world.Scene();
        // The same size as the drawing surface and the cover.
        scene.GetScreen().SetSize(320, 240);
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        engine::SceneObject& root = scene.CreateObject("Application", &ui.GetTransform());
        auto& app = root.AddComponent<TestApplication>();
        auto& home = scene.CreateObject("Home", &root.GetTransform()).AddComponent<CountingPage>();
        auto& other =
            scene.CreateObject("Other", &root.GetTransform()).AddComponent<CountingPage>();
        app.StartPage = &home;
        app.LoadingSplashScreenTemplate =
            engine::Prefab::Create("Loading", [coverDraws](engine::SceneObject& o) {
                o.AddComponent<engine::UIPanel>().SetDepth(90);
                auto& cover = o.GetScene()
                                  .CreateObject("Cover", &o.GetTransform())
                                  .AddComponent<engine::UITexture>();
                // Without a texture the cover is active but has nothing to draw, which is the
                // second pass.
                if (coverDraws) cover.SetMainTexture(Solid(8, 8));
                cover.SetDimensions(320, 240);
                cover.GetSceneObject().AddComponent<LoadingPageSplashScreen>();
                // Starts hidden; showing the loading screen is what activates it.
                o.SetActive(false);
            });
        Drawn target;
        // Declared after the world and the target, so it is destroyed before the scene and the SDL
        // renderer it refers to.
        engine::Renderer renderer(scene, target.sdl);
        scene.Load();
        // Lets the start page finish its load, so the change below begins from a settled page.
        world.StepSeconds(1.2);
        auto& nav = *EntryPointBase::NavigationController;
        engine::SceneObject* cover = EntryPointBase::Loading.Get();
        ASSERT_NE(cover, nullptr);

        nav.NavigateTo(other, std::any{}, EntryPointBase::LoadPage::LoadingPage);
        world.StepFrames(1); // shown and drawn once
        EXPECT_TRUE(cover->IsActiveSelf());
        EXPECT_EQ(other.navigatedTo, 0) << "not before the cover has been seen";
        world.StepFrames(1);
        if (!coverDraws) {
            // The drawn cover needs only one more frame, so 2 s without a change shows it is held
            // back, not late.
            world.StepSeconds(2);
            EXPECT_EQ(other.navigatedTo, 0) << "a cover that never draws never lets the change run";
            continue;
        }
        EXPECT_EQ(other.navigatedTo, 1);
        world.StepSeconds(1.5);
        EXPECT_FALSE(cover->IsActiveSelf()) << "hidden once the new page has loaded";
        EXPECT_EQ(other.completed, 1);
        EXPECT_EQ(other.navigatedTo, 1) << "once for that showing, though drawn many times";

        nav.GoBack(std::any{}, EntryPointBase::LoadPage::LoadingPage);
        world.StepSeconds(1.5);
        // The first count came from start-up, the second from going back. The other page staying
        // at 1 shows that the earlier change was not run again.
        EXPECT_EQ(home.navigatedTo, 2) << "the second showing ran its change once too";
        EXPECT_EQ(other.navigatedTo, 1);
        EXPECT_FALSE(cover->IsActiveSelf());
        EntryPointBase::ResetRegistry();
    }
}

} // namespace
