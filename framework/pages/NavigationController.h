#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "framework/pages/NavigationControllerBase.h"

#include <any>

namespace orvanta {

class PageBase;
class Storyboard;

// Moves between pages with a 300 ms sideways slide or behind the loading screen, one
// transition at a time: requests made while one runs are dropped.
class NavigationController : public NavigationControllerBase {
public:
    enum class NaivgationDirection { Dismiss = -1, Present = 1 };

    static constexpr engine::TimeSpan NavigationAnimationDuration{0.3};
    bool IsNavigationRan = false;

    // Puts the start page alone on the stack, shows it and starts its loading.
    explicit NavigationController(NavigationControl& startPageLink);

    using NavigationControllerBase::GoBack;
    using NavigationControllerBase::GoToStartPage;
    using NavigationControllerBase::NavigateTo;
    void NavigateTo(NavigationControl& nextPage, const std::any& newPageArgs, LoadPage loadType) override;
    void NavigateTo(NavigationControl& nextPage, LoadPage loadType) { NavigateTo(nextPage, std::any{}, loadType); }
    void GoBack(const std::any& prevPageArgs, LoadPage loadType) override;
    void GoToStartPage(LoadPage loadType) override;

protected:
    virtual void MakeNavigation(NavigationControl& current, NavigationControl& next, NaivgationDirection direction,
                                const std::any& args, LoadPage loadType);

private:
    void Slide(NavigationControl& current, NavigationControl& next, NaivgationDirection direction,
               const std::any& args);
    void ChangeBehindLoadingScreen(NavigationControl& current, NavigationControl& next,
                                   NaivgationDirection direction, const std::any& args);
    static void RemoveFromStack(NavigationControl& page);
    // Shows the page once its art is ready (made on workers while it is not drawn), then
    // begins the storyboard, if any.
    static engine::Routine BeginWhenArtIsReady(engine::Ref<NavigationControl> page,
                                               engine::Ref<Storyboard> storyboard);
    static constexpr int MaxArtWaitFrames = 60;

    engine::Ref<NavigationControl> _currentPage;
    engine::Ref<NavigationControl> _nextPage;
    engine::Subscription _pageLoaded;
};

} // namespace orvanta
