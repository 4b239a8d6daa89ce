// Navigation and image buttons, tapped through the toolkit's pointer dispatch.
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "framework/application/ApplicationBase.h"
#include "framework/loading/LoadingPageSplashScreen.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonGoBack.h"
#include "framework/pages/UIButtonGoBackCanvas.h"
#include "framework/pages/UIButtonGoHome.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/pages/UIImageButtonSimple.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace orvanta;
using engine::Vector2;

namespace {

class Page final : public PageBase {};

class TestApplication final : public ApplicationBase {
protected:
    void Awake() override {
        // Set before the base Awake runs, so whatever that reaches through Current already finds
        // this application.
        Current = this;
        ApplicationBase::Awake();
    }
};

// Three pages under a UI root on a 1920 x 1080 screen; a loading screen that is drawn at once.
struct Pages {
    // The scene waits for Load() below, which leaves time to add buttons and set their fields
    // before the components start.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TestApplication* app = nullptr;
    Page* pages[3] = {};
    const Vector2 centre{960, 540};

    // The navigation registry is static and outlives a test, so it is cleared here and again in
    // the destructor. A test that builds one Pages per case then starts each case with an empty
    // history.
    Pages() {
        EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        engine::SceneObject& ui = scene.CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        ui.AddComponent<engine::UICamera>();
        engine::SceneObject& root = scene.CreateObject("Application", &ui.GetTransform());
        app = &root.AddComponent<TestApplication>();
        const char* names[] = {"Home", "Map", "Shop"};
        for (int i = 0; i < 3; ++i)
            pages[i] = &scene.CreateObject(names[i], &root.GetTransform()).AddComponent<Page>();
        app->StartPage = pages[0];
        app->LoadingSplashScreenTemplate =
            engine::Prefab::Create("Loading", [](engine::SceneObject& o) {
                // Switched off first, so a loading screen made from this template starts hidden;
                // tests read its active flag to see whether it covers a navigation.
                o.SetActive(false);
                o.AddComponent<LoadingPageSplashScreen>();
            });
        // A covered page change waits until the loading screen has been drawn. Nothing is rendered
        // here, so each draw phase reports the screen as drawn while it is active. Loading is
        // looked up each time because the scene is not loaded yet when the handler is registered.
        _drawn = scene.DrawPhase.Subscribe([&scene] {
            if (engine::SceneObject* l = EntryPointBase::Loading.Get();
                l && l->IsActiveInHierarchy())
                scene.NotifyDrawn(*l);
        });
    }
    ~Pages() { EntryPointBase::ResetRegistry(); }

    void Load() {
        world.Scene().Load();
        // Long enough for the start page to get past its load wait of about a second before a test
        // taps or navigates.
        world.StepSeconds(1.2);
    }
    // A 200-wide button in the middle of a page.
    template <class T> T& ButtonOn(int page, const char* name = "Button") {
        // Pages rest at the origin, so the collider covers x 860 to 1060 and y 440 to 640 on the
        // screen, around the point that the tests tap. Buttons on different pages overlap there,
        // but pages that are not shown are inactive, so the tap reaches the shown page's button.
        engine::SceneObject& o = world.Scene().CreateObject(name, &pages[page]->GetTransform());
        o.AddComponent<engine::UISprite>().SetDimensions(200, 200);
        o.AddComponent<engine::BoxCollider>().SetSize({200, 200, 0});
        return o.AddComponent<T>();
    }
    NavigationControl* Shown() const { return EntryPointBase::NavigationController->ActivePage(); }
    // Goes through the controller and not through a button. The wait is needed because a request
    // made during a transition is dropped, so a second call without it would be lost.
    void Go(int page) {
        EntryPointBase::NavigationController->NavigateTo(*pages[page]);
        world.StepSeconds(1.5);
    }

private:
    // Declared last, so it is destroyed before the world whose scene its handler refers to.
    engine::Subscription _drawn;
};

// One point is tapped three times and meets a different button each time: Home opens Map, Map
// opens Shop, and Shop's button goes back to Map. The history is then Home and Map, hence the size
// of 2.
TEST(NavigationButtons, EachKindGoesWhereItSays) {
    Pages p;
    auto& open = p.ButtonOn<UIButtonNavigateTo>(0);
    open.TargetPanel = &p.pages[1]->GetSceneObject();
    auto& toShop = p.ButtonOn<UIButtonNavigateTo>(1);
    toShop.TargetPanel = &p.pages[2]->GetSceneObject();
    p.ButtonOn<UIButtonGoBack>(2, "Back");
    p.Load();

    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[1]);
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[2]);
    p.world.Tap(p.centre); // back
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[1]);
    EXPECT_EQ(NavigationControllerBase::Pages.size(), 2u);
}

// One tap must cut the history Home, Map, Shop to a single entry. A plain step back would show Map
// and leave two entries.
TEST(NavigationButtons, HomeGoesStraightToTheStartPage) {
    Pages p;
    p.ButtonOn<UIButtonGoHome>(2);
    p.Load();
    p.Go(1);
    p.Go(2);
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[0]);
    EXPECT_EQ(NavigationControllerBase::Pages.size(), 1u);
}

TEST(NavigationButtons, TheLoadStyleIsTheAppsDefaultUnlessTheButtonNamesItsOwn) {
    // In each row the button's own style differs from the application's default, so the result
    // shows which was used. In the first row the button holds LoadingPage but asks for the
    // default, so the application's Scrolling must win.
    struct Case {
        bool useDefault;
        EntryPointBase::LoadPage own;
        EntryPointBase::LoadPage appDefault;
        EntryPointBase::LoadPage expected;
    };
    using LP = EntryPointBase::LoadPage;
    for (const Case c : {Case{true, LP::LoadingPage, LP::Scrolling, LP::Scrolling},
                         Case{true, LP::Scrolling, LP::LoadingPage, LP::LoadingPage},
                         Case{false, LP::LoadingPage, LP::Scrolling, LP::LoadingPage}}) {
        Pages p;
        auto& open = p.ButtonOn<UIButtonNavigateTo>(0);
        open.TargetPanel = &p.pages[1]->GetSceneObject();
        open.LoadTypyDefault = c.useDefault;
        open.LoadTypy = c.own;
        p.app->LoadTypeBase = c.appDefault;
        p.Load();
        // Seeded with the style that is not expected, so the check below can pass only if the tap
        // wrote the value.
        EntryPointBase::NavigateToLoadingType =
            c.expected == LP::Scrolling ? LP::LoadingPage : LP::Scrolling;
        p.world.Tap(p.centre);
        EXPECT_EQ(EntryPointBase::NavigateToLoadingType, c.expected);
        // Read straight after the tap: the loading screen is hidden again once the navigation is
        // over, and both styles would then look alike.
        EXPECT_EQ(EntryPointBase::Loading->IsActiveSelf(), c.expected == LP::LoadingPage);
        p.world.StepSeconds(1.5);
        EXPECT_EQ(p.Shown(), p.pages[1]);
    }
}

TEST(NavigationButtons, ATargetWithoutAPageIsReportedAndClicksAreIgnored) {
    Pages p;
    engine::SceneObject& plain = p.world.Scene().CreateObject("Plain", &p.app->GetTransform());
    p.ButtonOn<UIButtonNavigateTo>(0).TargetPanel = &plain;
    p.Load();
    // The message is there before the first tap, so a target given in advance is looked up while
    // the scene loads.
    EXPECT_TRUE(p.world.LogContains("UIButtonNavigateTo: no page on the target \"Plain\""));
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[0]);
}

TEST(NavigationButtons, ATargetSetAfterStartIsFoundOnTheClick) {
    // A page built after start (the pages behind the start menu are) is given to the button late.
    Pages p;
    // TargetPanel stays null through the load. The click looks for the page again, so a target
    // assigned in between works.
    auto& open = p.ButtonOn<UIButtonNavigateTo>(0);
    p.Load();
    EXPECT_FALSE(p.world.LogContains("no page on the target")) << "no target yet is not an error at start";
    open.TargetPanel = &p.pages[1]->GetSceneObject();
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[1]);
}

TEST(NavigationButtons, AClickWithNoTargetIsReportedOnce) {
    Pages p;
    p.ButtonOn<UIButtonNavigateTo>(0);
    p.Load();
    p.world.Tap(p.centre);
    p.world.StepSeconds(0.5);
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[0]);
    EXPECT_EQ(p.world.LogCount(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(p.world.LogContains("UIButtonNavigateTo: no page on the target (none)"));
}

// With the child lock a tap leaves Map shown, while a press held for 2.1 s goes home. The page is
// read after the release, so the test does not settle whether the hold or the release starts the
// navigation.
TEST(NavigationButtons, AChildLockedHomeButtonGoesOnlyAfterTheHold) {
    Pages p;
    p.ButtonOn<UIButtonGoHome>(1).UseChildLock = true;
    p.Load();
    p.Go(1);
    p.world.Tap(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[1]);
    p.world.Press(p.centre);
    p.world.StepSeconds(2.1);
    p.world.Release(p.centre);
    p.world.StepSeconds(1.5);
    EXPECT_EQ(p.Shown(), p.pages[0]);
}

TEST(NavigationButtons, EscapeFollowsThePagesOwnBackButtonInTheChildButtonStyle) {
    // The first row follows the page's back button and the LoadingPage style it names. The second
    // follows the same button, which defers to the default style, so no loading screen appears. In
    // the third, Escape does not use the button's style at all.
    struct Case {
        EntryPointBase::GoBackType style;
        bool ownStyle;
        bool coveredByLoadingScreen;
    };
    using GB = EntryPointBase::GoBackType;
    for (const Case c :
         {Case{GB::ChildrenButtonBackType, true, true},
          Case{GB::ChildrenButtonBackType, false, false}, Case{GB::DefaultType, true, false}}) {
        Pages p;
        auto& back = p.ButtonOn<UIButtonGoBack>(1);
        // Inverted because the flag means "use the default": it has to be false before LoadTypy
        // counts.
        back.LoadTypyDefault = !c.ownStyle;
        back.LoadTypy = EntryPointBase::LoadPage::LoadingPage;
        p.app->GoBackLoadType = c.style;
        p.Load();
        p.Go(1);
        p.world.Events().push_back(engine::InputEvent::Key(engine::KeyCode::Escape));
        p.world.StepFrames(1);
        EXPECT_EQ(EntryPointBase::Loading->IsActiveSelf(), c.coveredByLoadingScreen);
        p.world.StepSeconds(1.5);
        EXPECT_EQ(p.Shown(), p.pages[0]);
    }
}

TEST(NavigationButtons, TheCanvasBackButtonAlwaysGoesBehindTheLoadingScreen) {
    Pages p;
    auto& back = p.ButtonOn<UIButtonGoBackCanvas>(1);
    back.LoadTypyDefault = false;
    back.LoadTypy = EntryPointBase::LoadPage::Scrolling; // not used by this kind
    p.Load();
    // One fixture serves both rounds, since going back ends at Home, where Go(1) can start again.
    // The first round calls the click handler directly, the second goes through pointer dispatch.
    for (const bool plainClick : {true, false}) {
        p.Go(1);
        if (plainClick)
            back.OnPointerClick();
        else
            p.world.Tap(p.centre);
        EXPECT_TRUE(EntryPointBase::Loading->IsActiveSelf()) << plainClick;
        p.world.StepSeconds(1.5);
        EXPECT_EQ(p.Shown(), p.pages[0]) << plainClick;
    }
}

TEST(Buttons, TheApplicationMakesButtonsOnPlainObjects) {
    Pages p;
    p.Load();
    engine::SceneObject& o = p.world.Scene().CreateObject("Plain", &p.pages[0]->GetTransform());
    UIButtonSimple& simple = p.app->CreateUiButtonSimple(o);
    UIButtonLockable& lockable = p.app->CreateUiButtonLockable(o);
    EXPECT_EQ(o.GetComponent<UIButtonSimple>(), &simple);
    EXPECT_EQ(o.GetComponent<UIButtonLockable>(), &lockable);
    // The tap needs a collider to hit. Both buttons share this one, so a single tap has to raise
    // both Click events.
    o.AddComponent<engine::BoxCollider>().SetSize({200, 200, 0});
    int clicks = 0;
    auto s1 =
        simple.Click.Subscribe([&](UIButtonSimpleBase*, const engine::EventArgs&) { ++clicks; });
    auto s2 =
        lockable.Click.Subscribe([&](UIButtonSimpleBase*, const engine::EventArgs&) { ++clicks; });
    p.world.Tap(p.centre);
    EXPECT_EQ(clicks, 2);
}

TEST(ImageButton, ShowsThePressedSpriteOnlyWhilePressed) {
    test::TestWorld world;
    engine::SceneObject& ui = world.Scene().CreateObject("UI Root");
    ui.AddComponent<engine::UIRoot>();
    ui.AddComponent<engine::UICamera>();
    engine::SceneObject& o = world.Scene().CreateObject("Music", &ui.GetTransform());
    auto& sprite = o.AddComponent<engine::UISprite>();
    sprite.SetDimensions(200, 200);
    o.AddComponent<engine::BoxCollider>().SetSize({200, 200, 0});
    auto& button = o.AddComponent<UIImageButtonSimple>();
    button.NormalSpriteName = "music_on_normal";
    button.PressedSpriteName = "music_on_pressed";
    world.StepFrames(1);
    EXPECT_EQ(sprite.GetSpriteName(), "music_on_normal");

    world.Press({960, 540});
    world.StepFrames(1);
    EXPECT_EQ(sprite.GetSpriteName(), "music_on_pressed");
    // The pointer leaves the collider before it is released, so the normal sprite must return
    // although the release does not land on the button.
    world.Move({100, 100});
    world.StepFrames(1);
    world.Release({100, 100});
    world.StepFrames(1);
    EXPECT_EQ(sprite.GetSpriteName(), "music_on_normal") << "released away from it";

    // Sent to the background while pressed, it comes back unpressed.
    world.Press({960, 540});
    world.StepFrames(1);
    // The pause arrives with the pointer still down, and the release is sent only after the check.
    // The normal sprite seen there therefore comes from the pause and resume, not from a release.
    world.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Pause, true));
    world.StepFrames(1);
    world.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Pause, false));
    world.StepFrames(1);
    EXPECT_EQ(sprite.GetSpriteName(), "music_on_normal");
    world.Release({960, 540});
    world.StepFrames(1);
    EXPECT_EQ(button.Atlas, sprite.GetAtlasShared());
}

TEST(ImageButton, WithoutASpriteItLogsAndDoesNothing) {
    test::TestWorld world;
    auto& button = world.Scene().CreateObject("Bare").AddComponent<UIImageButtonSimple>();
    world.StepFrames(1);
    EXPECT_TRUE(world.LogContains("UIImageButtonSimple: no sprite on the button"));
    // Called directly because there is no collider or camera here for a tap to go through.
    button.OnPress(true);
    EXPECT_FALSE(button.TargetUiSprite);
}

} // namespace
