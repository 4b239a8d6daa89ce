#pragma once

#include "engine/core/Ref.h"
#include "framework/application/EntryPointBase.h"

#include <any>
#include <vector>

namespace orvanta {

class NavigationControl;

// The page stack. Pages[0] is the start page; CurrentPageIndex is the shown page. The stack
// lives for the whole process, like the registry.
class NavigationControllerBase {
public:
    using LoadPage = EntryPointBase::LoadPage;

    static inline std::vector<engine::Ref<NavigationControl>> Pages;
    static inline int CurrentPageIndex = 0;
    static void ResetStack();

    explicit NavigationControllerBase(NavigationControl& startPageLink) : _startPageLink(&startPageLink) {}
    virtual ~NavigationControllerBase() = default;
    NavigationControllerBase(const NavigationControllerBase&) = delete;
    NavigationControllerBase& operator=(const NavigationControllerBase&) = delete;

    virtual NavigationControl* ActivePage() const;
    virtual bool CanGoBack() const;
    virtual void NavigateTo(NavigationControl& nextPage);
    virtual void NavigateTo(NavigationControl& nextPage, const std::any& newPageArgs);
    virtual void NavigateTo(NavigationControl& nextPage, const std::any& newPageArgs, LoadPage loadType) = 0;
    virtual void GoBack();
    virtual void QuitApplication();
    virtual void RunStartPage();
    virtual void GoToStartPage();
    virtual void GoToStartPage(LoadPage loadType) = 0;
    virtual void GoBack(const std::any& prevPageArgs);
    virtual void GoBack(const std::any& prevPageArgs, LoadPage loadType) = 0;

    void InitStartPage(NavigationControl& startPage);

protected:
    static LoadPage DefaultLoadType();
    // One log line each time a page has come fully into view, so a run's path can be read back
    // (the start page's late start, after a page opened over it came back, is not a second one).
    void LogShown(NavigationControl& page);
    engine::Ref<NavigationControl> _startPageLink;
    engine::Ref<NavigationControl> _lastShown;
};

} // namespace orvanta
