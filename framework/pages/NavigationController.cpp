#include "framework/pages/NavigationController.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/resources-loader/ResourcesLoaderSettingsBase.h"
#include "framework/loading/LoadingPageSplashScreen.h"
#include "framework/pages/NavigationControl.h"

#include <algorithm>
#include <memory>

namespace orvanta {

namespace {

// A page that is not drawn (its panel's alpha 0) while its pictures are made; shown again by
// Show or, however the wait ends, when this goes.
class UnseenWhileItsArtIsMade {
public:
    explicit UnseenWhileItsArtIsMade(NavigationControl* page) {
        if (auto* own = page ? page->GetSceneObject().GetComponent<engine::UIPanel>() : nullptr) {
            _panel = *own;
            _alpha = own->GetAlpha();
            own->SetAlpha(0);
            own->SetMadeAhead(true);
        }
    }
    ~UnseenWhileItsArtIsMade() { Show(); }
    UnseenWhileItsArtIsMade(const UnseenWhileItsArtIsMade&) = delete;
    UnseenWhileItsArtIsMade& operator=(const UnseenWhileItsArtIsMade&) = delete;
    void Show() {
        if (engine::UIPanel* own = _panel.Get()) {
            own->SetAlpha(_alpha);
            own->SetMadeAhead(false);
        }
        _panel = {};
    }
    // Textures of the page not uploaded yet (a few go up each frame while it waits).
    bool UploadsPending() const {
        const engine::UIPanel* own = _panel.Get();
        return own && own->HasUploadsPending();
    }

private:
    engine::Ref<engine::UIPanel> _panel;
    float _alpha = 1;
};

void CloseAndDestroy(PopUpBase& popup) {
    engine::Ref<PopUpBase> ref(popup);
    popup.Close([ref] {
        if (PopUpBase* p = ref.Get()) {
            p->GetSceneObject().SetActive(false);
            p->GetScene().Destroy(p->GetSceneObject());
        }
    });
}
} // namespace

NavigationController::NavigationController(NavigationControl& startPageLink)
    : NavigationControllerBase(startPageLink) {
    Pages.clear();
    Pages.emplace_back(&startPageLink);
    startPageLink.GetSceneObject().SetActive(true);
    InitStartPage(startPageLink);
    // The first page too is drawn once its art is ready: its first frames draw nothing and
    // wait for nothing, rather than one first frame waiting for all of its pictures. (Without
    // workers its pictures are made on the frame that draws them anyway.)
    if (startPageLink.GetResourcesLoaderSettings() && startPageLink.GetScene().GetWorkers()) {
        startPageLink.GetScene().GetApplication().SetFirstPageShown(false);
        startPageLink.StartRoutine(BeginWhenArtIsReady(startPageLink, {}));
    }
}

void NavigationController::RemoveFromStack(NavigationControl& page) {
    auto it = std::find_if(Pages.begin(), Pages.end(), [&](const auto& r) { return r.Get() == &page; });
    if (it != Pages.end()) Pages.erase(it);
}

void NavigationController::NavigateTo(NavigationControl& nextPage, const std::any& newPageArgs, LoadPage loadType) {
    if (IsNavigationRan) return;
    NavigationControl* shown = ActivePage();
    if (!shown || shown == &nextPage) return;
    ++CurrentPageIndex;
    const auto index = static_cast<std::size_t>(CurrentPageIndex);
    if (index < Pages.size())
        Pages[index] = &nextPage;
    else
        Pages.emplace_back(&nextPage);
    EntryPointBase::NavigateToLoadingType = loadType;
    MakeNavigation(*shown, nextPage, NaivgationDirection::Present, newPageArgs, loadType);
}

void NavigationController::GoBack(const std::any& prevPageArgs, LoadPage loadType) {
    if (IsNavigationRan) return;
    if (!CanGoBack()) {
        QuitApplication();
        return;
    }
    NavigationControl* shown = ActivePage();
    if (!shown) return;
    while (!shown->PopUps.empty()) {
        engine::Ref<PopUpBase> last = shown->PopUps.back();
        shown->PopUps.pop_back();
        if (PopUpBase* popup = last.Get()) {
            CloseAndDestroy(*popup);
            return;
        }
        // A popup destroyed behind the page's back is skipped.
    }
    if (CurrentPageIndex == 0) return;
    NavigationControl* previous = Pages[static_cast<std::size_t>(CurrentPageIndex - 1)].Get();
    if (!previous) return;
    --CurrentPageIndex;
    MakeNavigation(*shown, *previous, NaivgationDirection::Dismiss, prevPageArgs, loadType);
}

void NavigationController::GoToStartPage(LoadPage loadType) {
    if (IsNavigationRan || Pages.empty()) return;
    NavigationControl* top = Pages.back().Get();
    NavigationControl* start = Pages.front().Get();
    if (top) {
        for (auto& ref : top->PopUps)
            if (PopUpBase* p = ref.Get()) {
                p->GetSceneObject().SetActive(false);
                p->GetScene().Destroy(p->GetSceneObject());
            }
        top->PopUps.clear();
    }
    // Already on the start page: closing its popups is all there is to do (a slide from a
    // page to itself would leave it hidden).
    if (top && start && top != start) MakeNavigation(*top, *start, NaivgationDirection::Dismiss, std::any{}, loadType);
    Pages.clear();
    if (start) Pages.emplace_back(start);
    CurrentPageIndex = 0;
}

void NavigationController::MakeNavigation(NavigationControl& current, NavigationControl& next,
                                          NaivgationDirection direction, const std::any& args, LoadPage loadType) {
    if (loadType == LoadPage::LoadingPage) {
        if (EntryPointBase::Loading) {
            ChangeBehindLoadingScreen(current, next, direction, args);
            return;
        }
        current.GetScene().GetLog().Warning("no loading screen: the page change slides instead");
    }
    Slide(current, next, direction, args);
}

void NavigationController::Slide(NavigationControl& current, NavigationControl& next, NaivgationDirection direction,
                                 const std::any& args) {
    IsNavigationRan = true;
    _currentPage = &current;
    _nextPage = &next;
    const float dir = static_cast<float>(direction);
    const auto width = static_cast<float>(current.GetScene().GetScreen().Width());

    next.GetTransform().SetLocalPosition({width * dir, 0, 0});
    next.GetSceneObject().SetActive(true);
    current.OnNavigatedFrom();
    next.OnNavigatedTo(args);

    auto& storyboard = current.GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<DoubleAnimation>();
    animation.From = 0;
    animation.To = width;
    animation.Duration = NavigationAnimationDuration;
    engine::Ref<NavigationControl> cur(current), nxt(next);
    animation.Tick.Add([cur, nxt, dir, width](const SimpleAnimationBase::Value& value) {
        const float v = std::get<float>(value);
        if (NavigationControl* c = cur.Get()) {
            engine::Vector3 p = c->GetTransform().GetLocalPosition();
            p.x = -dir * v;
            c->GetTransform().SetLocalPosition(p);
        }
        if (NavigationControl* n = nxt.Get()) n->GetTransform().SetLocalPosition({(width - v) * dir, 0, 0});
    });
    const bool back = direction == NaivgationDirection::Dismiss;
    storyboard.Completed.Add([this, cur, nxt, back](Storyboard*, const engine::EventArgs&) {
        IsNavigationRan = false;
        if (NavigationControl* c = cur.Get()) c->OnNavigatedFromCompleted();
        if (NavigationControl* n = nxt.Get()) {
            n->GetTransform().SetLocalPosition({0, 0, 0});
            n->OnNavigatedToCompleted();
            LogShown(*n);
            if (auto* panel = n->GetSceneObject().GetComponent<engine::UIPanel>()) panel->SetDirty();
        }
        if (NavigationControl* c = cur.Get()) {
            c->GetSceneObject().SetActive(false);
            c->GetTransform().SetLocalPosition({0, 0, 0});
            if (back) RemoveFromStack(*c);
        }
    });
    // The page slides in once its art is ready; until then the shown page goes on as it was.
    if (next.GetResourcesLoaderSettings())
        next.StartRoutine(BeginWhenArtIsReady(next, storyboard));
    else
        storyboard.Begin();
}

engine::Routine NavigationController::BeginWhenArtIsReady(engine::Ref<NavigationControl> page,
                                                          engine::Ref<Storyboard> storyboard) {
    // While it waits the page is not drawn (a wide page reaches into the screen before it
    // slides): its pictures are asked for at the scale they are drawn at, and nothing waits.
    UnseenWhileItsArtIsMade hidden(page.Get());
    // A page shown for the first time asks for its art in its first frame, so that frame is
    // waited for before the art is asked about; and the art must be ready two frames running,
    // since a page's parts place themselves when they start (a frame later), which can bring
    // more of it into view. Bounded, so art that never finishes cannot hold the navigation.
    co_await engine::NextFrame();
    for (int frame = 0, readyFrames = 0; frame < MaxArtWaitFrames; ++frame) {
        NavigationControl* p = page.Get();
        ResourcesLoaderSettingsBase* settings = p ? p->GetResourcesLoaderSettings() : nullptr;
        if (!settings) break;
        readyFrames = settings->IsPreparing() || hidden.UploadsPending() ? 0 : readyFrames + 1;
        if (readyFrames >= 2) break;
        co_await engine::NextFrame();
    }
    hidden.Show();
    if (NavigationControl* p = page.Get()) p->GetScene().GetApplication().SetFirstPageShown(true);
    if (Storyboard* s = storyboard.Get()) s->Begin();
}

void NavigationController::ChangeBehindLoadingScreen(NavigationControl& current, NavigationControl& next,
                                                     NaivgationDirection direction, const std::any& args) {
    IsNavigationRan = true;
    engine::SceneObject& loading = *EntryPointBase::Loading;
    auto* screen = loading.GetComponentInChildren<LoadingPageSplashScreen>(true);
    engine::Ref<NavigationControl> cur(current), nxt(next);
    const bool back = direction == NaivgationDirection::Dismiss;
    auto change = [this, cur, nxt, back, args] {
        NavigationControl* c = cur.Get();
        NavigationControl* n = nxt.Get();
        if (!c || !n) {
            IsNavigationRan = false;
            return;
        }
        _currentPage = c;
        _nextPage = n;
        c->OnNavigatedFrom();
        c->GetSceneObject().SetActive(false);
        n->GetTransform().SetLocalPosition({0, 0, 0});
        n->GetSceneObject().SetActive(true);
        // Under the cover the page asks for its pictures but draws nothing until they are
        // ready, so no frame of the cover's animation waits for one.
        auto hidden = std::make_shared<UnseenWhileItsArtIsMade>(n);
        n->OnNavigatedTo(args);
        _pageLoaded = n->OnPageLoaded.Subscribe([this, hidden](NavigationControl* page, const engine::EventArgs&) {
            hidden->Show();
            page->OnNavigatedToCompleted();
            LogShown(*page);
            if (engine::SceneObject* l = EntryPointBase::Loading.Get()) l->SetActive(false);
            IsNavigationRan = false;
            _pageLoaded.Release();
        });
        c->OnNavigatedFromCompleted();
        if (back) RemoveFromStack(*c);
    };
    loading.SetActive(true);
    if (screen) {
        screen->OnRenderFirstly = change;
    } else {
        loading.GetScene().GetLog().Warning("the loading screen has no LoadingPageSplashScreen; changing at once");
        change();
    }
}

} // namespace orvanta
