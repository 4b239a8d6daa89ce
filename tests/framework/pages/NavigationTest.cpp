/*
 * Drives page navigation through the controller and compares the exact order of page and popup
 * callbacks. NavWorld builds an application with four pages, A to D, loads the scene and leaves A
 * shown; pages and popups write to one shared Journal. A typical test calls Settle to finish the
 * running transition, empties the journal with Take, navigates, and then checks the new lines and
 * the history. Settling between requests matters, because the controller drops those made during a
 * transition.
 */
#include "framework/application/ApplicationBase.h"
#include "framework/loading/LoadingPageSplashScreen.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "framework/popup/TextPopUp.h"
#include "tests/framework/popup/PopUpTestTemplates.h"
#include "tests/support/TestWorld.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvanta;

namespace {
// What every page and popup reports, in order.
struct Journal {
    std::vector<std::string> lines;
    // Hands over the lines and leaves the journal empty, so each check covers only what was
    // reported since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Each override writes its line before calling the base class, so anything the base call triggers
// is journaled after it.
class RecordingPage final : public PageBase {
public:
    Journal* journal = nullptr;
    double loadSeconds = 0; // real time that texture loading takes

    void OnNavigatedTo(const std::any& arg) override {
        // The cast throws for any type but std::string, so a test has to wrap its argument in one;
        // a bare literal would be stored as const char*.
        std::string a = arg.has_value() ? std::any_cast<std::string>(arg) : "";
        Note("To(" + a + ")");
        PageBase::OnNavigatedTo(arg);
    }
    void OnNavigatedToCompleted() override {
        Note("ToCompleted");
        PageBase::OnNavigatedToCompleted();
    }
    void OnNavigatedFrom() override {
        Note("From");
        PageBase::OnNavigatedFrom();
    }
    void OnNavigatedFromCompleted() override {
        Note("FromCompleted");
        PageBase::OnNavigatedFromCompleted();
    }
    void OnOnPageLoaded() override {
        Note("Loaded");
        PageBase::OnOnPageLoaded();
    }
    // Replaces texture loading by a jump of the clock, so a slow load costs no test time.
    void LoadTexturesAndMaterials() override { Advance(); }

private:
    void Advance();
    void Note(const std::string& what) { journal->lines.push_back(GetName() + "." + what); }
};

class TestApplication final : public ApplicationBase {
protected:
    void Awake() override {
        Current = this;
        ApplicationBase::Awake();
    }
};

struct NavWorld {
    // Declared before the world, so it is destroyed after the pages that hold a pointer to it.
    Journal journal;
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    TestApplication* app = nullptr;
    std::vector<RecordingPage*> pages;

    explicit NavWorld(bool withLoadingScreen = false) {
        EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        engine::SceneObject& root = scene.CreateObject("Application");
        app = &root.AddComponent<TestApplication>();
        for (const char* name : {"A", "B", "C", "D"}) {
            auto& page =
                scene.CreateObject(name, &root.GetTransform()).AddComponent<RecordingPage>();
            // Has to be set before scene.Load() below, because the start page already reports its
            // To line during the load.
            page.journal = &journal;
            pages.push_back(&page);
        }
        app->StartPage = pages[0];
        app->PopUpTemplate = test::PopUpTestTemplates::Text();
        if (withLoadingScreen)
            app->LoadingSplashScreenTemplate =
                engine::Prefab::Create("Loading", [](engine::SceneObject& o) {
                    o.SetActive(false);
                    o.AddComponent<LoadingPageSplashScreen>();
                });
        scene.Load();
        // Stands in for the renderer: the loading screen is drawn whenever it is shown.
        _drawn = scene.DrawPhase.Subscribe([&scene] {
            if (engine::SceneObject* l = EntryPointBase::Loading.Get();
                l && l->IsActiveInHierarchy())
                scene.NotifyDrawn(*l);
        });
    }
    ~NavWorld() { EntryPointBase::ResetRegistry(); }

    NavigationController& Nav() {
        // The cast is unchecked and the pointer is dereferenced, so this may be called only while
        // a NavigationController is registered.
        return static_cast<NavigationController&>(*EntryPointBase::NavigationController);
    }
    RecordingPage& Page(int i) { return *pages[static_cast<std::size_t>(i)]; }
    // A real text popup made by the page; its ClosedEvent is journaled.
    TextPopUp& OpenPopUp(int page, const char* name) {
        auto* popup = dynamic_cast<TextPopUp*>(Page(page).CreatePopUp());
        EXPECT_NE(popup, nullptr);
        popup->GetSceneObject().SetName(name);
        // The handler keeps its own copy of the name, as it runs long after this call has
        // returned. The subscription is stored in the fixture for the same reason.
        _closed.push_back(popup->ClosedEvent.Subscribe(
            [this, n = std::string(name)] { journal.lines.push_back(n + ".Closed"); }));
        return *popup;
    }
    // Run frames until the running transition is over and the shown page has loaded.
    void Settle() { world.StepSeconds(1.5); }

private:
    engine::Subscription _drawn;
    std::vector<engine::Subscription> _closed;
};

// Moves real time on by loadSeconds without running a frame, which is how a long blocking load
// looks to code that measures real time.
void RecordingPage::Advance() {
    auto& clock = static_cast<engine::VirtualClock&>(GetScene().GetClock());
    clock.AdvanceRealtime(loadSeconds);
}

using Lines = std::vector<std::string>;
} // namespace

TEST(Navigation, StartUpHidesEveryPageButTheStartPage) {
    NavWorld w;
    EXPECT_TRUE(w.Page(0).GetSceneObject().IsActiveSelf());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(w.Page(i).GetSceneObject().IsActiveSelf()) << i;
    // The constructor has loaded the scene but run no frames, so the start page has been navigated
    // to and has not reported its load yet.
    EXPECT_EQ(w.journal.Take(), (Lines{"A.To()"}));
    w.Settle();
    // Without a splash screen the app starts when the start page has loaded.
    EXPECT_EQ(w.journal.Take(), (Lines{"A.Loaded", "A.ToCompleted"}));
    EXPECT_EQ(w.world.Scene().GetApplication().GetTargetFrameRate(), 60);
}

TEST(Navigation, SlideOrderAndPositions) {
    NavWorld w;
    w.Settle();
    w.journal.Take();
    const float width = static_cast<float>(w.world.Scene().GetScreen().Width());
    w.Nav().NavigateTo(w.Page(1), std::any(std::string("3 2")));
    EXPECT_EQ(w.journal.Take(), (Lines{"A.From", "B.To(3 2)"}));
    // The new page starts one full screen width to the right, and 0.15 s later both pages are
    // partly across.
    EXPECT_EQ(w.Page(1).GetTransform().GetLocalPosition().x, width);
    w.world.StepSeconds(0.15);
    const float bx = w.Page(1).GetTransform().GetLocalPosition().x;
    const float ax = w.Page(0).GetTransform().GetLocalPosition().x;
    EXPECT_GT(bx, 0);
    EXPECT_LT(bx, width);
    EXPECT_NEAR(ax, bx - width, 1e-3f) << "the two pages move together";
    // 0.35 s in all: the slide is over, but the load wait of one second is not, so B.Loaded is
    // still missing below.
    w.world.StepSeconds(0.2);
    EXPECT_EQ(w.journal.Take(), (Lines{"A.FromCompleted", "B.ToCompleted"}));
    EXPECT_FALSE(w.Page(0).GetSceneObject().IsActiveSelf());
    // The hidden page is put back at 0, ready for its next showing.
    EXPECT_EQ(w.Page(0).GetTransform().GetLocalPosition().x, 0);
    EXPECT_EQ(w.Page(1).GetTransform().GetLocalPosition().x, 0);
    w.Settle();
    EXPECT_EQ(w.journal.Take(), (Lines{"B.Loaded"}));
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 1);

    // Back slides the other way and drops the page from the stack.
    w.Nav().GoBack();
    EXPECT_EQ(w.Page(0).GetTransform().GetLocalPosition().x, -width);
    w.Settle();
    EXPECT_EQ(w.journal.Take(),
              (Lines{"B.From", "A.To()", "B.FromCompleted", "A.ToCompleted", "A.Loaded"}));
    EXPECT_EQ(NavigationControllerBase::Pages.size(), 1u);
}

TEST(Navigation, LoadingScreenChangeOrder) {
    NavWorld w(true);
    w.Settle();
    w.journal.Take();
    ASSERT_TRUE(EntryPointBase::Loading);
    EXPECT_EQ(EntryPointBase::Loading->GetName(), "Loading Page");
    w.Nav().NavigateTo(w.Page(1), std::any{}, EntryPointBase::LoadPage::LoadingPage);
    EXPECT_TRUE(EntryPointBase::Loading->IsActiveSelf());
    EXPECT_TRUE(w.journal.Take().empty()) << "nothing changes before the loading screen is drawn";
    // Once the loading screen is drawn, the pages are swapped without a slide, so A.FromCompleted
    // follows at once. B.ToCompleted comes after B.Loaded here, the reverse of a slide, because
    // the screen stays up until the page has loaded.
    w.world.StepFrames(2);
    EXPECT_EQ(w.journal.Take(), (Lines{"A.From", "B.To()", "A.FromCompleted"}));
    EXPECT_FALSE(w.Page(0).GetSceneObject().IsActiveSelf());
    w.Settle();
    EXPECT_EQ(w.journal.Take(), (Lines{"B.Loaded", "B.ToCompleted"}));
    EXPECT_FALSE(EntryPointBase::Loading->IsActiveSelf());
    EXPECT_FALSE(w.Nav().IsNavigationRan);

    // A second showing runs its change again.
    w.Nav().GoBack(std::any{}, EntryPointBase::LoadPage::LoadingPage);
    w.Settle();
    EXPECT_EQ(w.journal.Take(),
              (Lines{"B.From", "A.To()", "B.FromCompleted", "A.Loaded", "A.ToCompleted"}));
}

TEST(Navigation, WithoutALoadingScreenTheChangeSlides) {
    NavWorld w;
    w.Settle();
    w.journal.Take();
    // Asks for the loading screen in a world that was built without one. The journal then shows
    // the order of a slide, with ToCompleted before Loaded.
    w.Nav().NavigateTo(w.Page(1), std::any{}, EntryPointBase::LoadPage::LoadingPage);
    w.Settle();
    EXPECT_EQ(w.journal.Take(),
              (Lines{"A.From", "B.To()", "A.FromCompleted", "B.ToCompleted", "B.Loaded"}));
    EXPECT_TRUE(w.world.LogContains("slides instead"));
    w.Nav().NavigateTo(w.Page(2));
    // The flag is true while a transition is running, so this shows that the request was accepted.
    EXPECT_TRUE(w.Nav().IsNavigationRan) << "later navigation still works";
}

TEST(Navigation, RequestsDuringATransitionAreDropped) {
    NavWorld w;
    w.Settle();
    w.Nav().NavigateTo(w.Page(1));
    // Three frames in, the slide to B is still running. The three requests below are discarded and
    // not queued: after Settle the history is still A and B.
    w.world.StepFrames(3);
    w.Nav().NavigateTo(w.Page(2));
    w.Nav().GoBack();
    w.Nav().GoToStartPage();
    w.Settle();
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 1);
    EXPECT_EQ(NavigationControllerBase::Pages.size(), 2u);
    EXPECT_FALSE(w.Page(2).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(w.Page(1).GetSceneObject().IsActiveSelf());
}

TEST(Navigation, BackClosesPopupsNewestFirst) {
    NavWorld w;
    w.Settle();
    w.Nav().NavigateTo(w.Page(1));
    w.Settle();
    engine::Ref<TextPopUp> older(w.OpenPopUp(1, "Older"));
    engine::Ref<TextPopUp> newer(w.OpenPopUp(1, "Newer"));
    w.world.StepSeconds(1); // both open
    w.journal.Take();
    // The popup's layout rests at 0 and goes negative as it slides down.
    auto y = [](const engine::Ref<TextPopUp>& p) {
        return p->PopUpLayout->GetTransform().GetLocalPosition().y;
    };
    // Each GoBack closes one popup and leaves the page alone. Only the third call, with no popup
    // left, moves from B to A.
    w.Nav().GoBack();
    w.world.StepSeconds(0.4);
    EXPECT_LT(y(newer), -100) << "the newer popup slides down";
    EXPECT_FLOAT_EQ(y(older), 0) << "the older one stays";
    w.world.StepSeconds(0.4);
    EXPECT_FALSE(newer) << "a closed popup is destroyed";
    EXPECT_EQ(w.journal.Take(), (Lines{"Newer.Closed"}));
    w.Nav().GoBack();
    w.world.StepSeconds(0.4);
    ASSERT_TRUE(older);
    EXPECT_LT(y(older), -100) << "with its own slide";
    w.world.StepSeconds(0.4);
    EXPECT_EQ(w.journal.Take(), (Lines{"Older.Closed"}));
    EXPECT_FALSE(older) << "a closed popup is destroyed";
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 1);
    w.Nav().GoBack();
    w.Settle();
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
}

TEST(Navigation, ForwardAfterBackReplacesTheEntry) {
    NavWorld w;
    w.Settle();
    w.Nav().NavigateTo(w.Page(1));
    w.Settle();
    w.Nav().NavigateTo(w.Page(2));
    w.Settle();
    w.Nav().GoBack();
    w.Settle();
    // The history goes from A, B, C to A, B on the way back, and D then takes the third place. Had
    // C been kept, the size would be 4.
    w.Nav().NavigateTo(w.Page(3));
    w.Settle();
    ASSERT_EQ(NavigationControllerBase::Pages.size(), 3u);
    EXPECT_EQ(NavigationControllerBase::Pages[2].Get(), &w.Page(3));
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 2);
}

TEST(Navigation, GoToStartPageFromThreeDeep) {
    NavWorld w;
    w.Settle();
    for (int i = 1; i <= 3; ++i) {
        w.Nav().NavigateTo(w.Page(i));
        w.Settle();
    }
    engine::Ref<TextPopUp> popup(w.OpenPopUp(3, "Popup"));
    w.journal.Take();
    w.Nav().GoToStartPage();
    // Read before Settle: the history is cut to the start page as soon as the call is made, not
    // when the transition ends.
    EXPECT_EQ(NavigationControllerBase::Pages.size(), 1u);
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
    w.Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(w.journal.Take(), (Lines{"D.From", "A.To()", "Popup.Closed", "D.FromCompleted",
                                       "A.ToCompleted", "A.Loaded"}))
        << "pages in between get no calls; the popup goes at once, without its slide";
    EXPECT_FALSE(w.Page(3).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(w.Page(0).GetSceneObject().IsActiveSelf());
}

TEST(Navigation, BackAtTheRootQuits) {
    NavWorld w;
    w.Settle();
    EXPECT_FALSE(w.Nav().CanGoBack());
    // With a single entry in the history there is nothing to go back to, so the call asks the
    // application to quit. The request is logged at once, and the quit itself is checked a frame
    // later.
    w.Nav().GoBack();
    EXPECT_TRUE(w.world.LogContains("quit"));
    w.world.StepFrames(1);
    EXPECT_TRUE(w.world.Scene().GetApplication().HasQuit());
}

TEST(Navigation, TheEscapeKeyGoesBack) {
    NavWorld w;
    w.Settle();
    w.Nav().NavigateTo(w.Page(1));
    w.Settle();
    // The key is queued and handled by the next frame. It takes the same path as GoBack: first
    // from B to A, then, at the root, to a quit.
    w.world.Events().push_back(engine::InputEvent::Key(engine::KeyCode::Escape));
    w.world.StepFrames(1);
    EXPECT_TRUE(w.Nav().IsNavigationRan);
    w.Settle();
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
    w.world.Events().push_back(engine::InputEvent::Key(engine::KeyCode::Escape));
    w.world.StepFrames(1);
    EXPECT_TRUE(w.world.Scene().GetApplication().HasQuit());
}

TEST(Navigation, TheLoadWaitCountsTheTimeTexturesTook) {
    struct Case {
        double loadSeconds;
        double reportAfter; // game seconds from OnNavigatedTo to the loaded report
    };
    // Frames of 1/64 s keep the sums exact.
    const Case cases[] = {{0.0, 1.0}, {0.3, 0.703125}, {2.0, 0.0}};
    for (const auto& c : cases) {
        NavWorld w;
        w.Settle();
        w.Page(1).loadSeconds = c.loadSeconds;
        w.journal.Take();
        engine::Scene& scene = w.world.Scene();
        const double start = scene.GetTime().TimeSinceStart();
        // Stays at -1 until the page reports, so a report made inside NavigateTo itself would
        // show.
        double loadedAt = -1;
        long long loadedFrame = -1;
        auto sub =
            w.Page(1).OnPageLoaded.Subscribe([&](NavigationControl*, const engine::EventArgs&) {
                loadedAt = scene.GetTime().TimeSinceStart() - start;
                loadedFrame = scene.GetTime().FrameCount();
            });
        const long long frame = scene.GetTime().FrameCount();
        w.Nav().NavigateTo(w.Page(1));
        if (c.reportAfter == 0) {
            EXPECT_EQ(loadedFrame, -1) << "the report waits for the end of a frame";
            w.world.StepFrames(1, 1.0 / 64);
            EXPECT_EQ(loadedFrame, frame + 1) << c.loadSeconds;
        } else {
            w.world.StepSeconds(1.2, 1.0 / 64);
            // Together with the next check this allows a report up to one frame late, but not an
            // early one.
            EXPECT_NEAR(loadedAt, c.reportAfter, 1.0 / 64 + 1e-9) << c.loadSeconds;
            EXPECT_GE(loadedAt + 1e-9, c.reportAfter - 0.0) << c.loadSeconds;
        }
    }
}
