/*
 * Looks up the page on a target object and opens it through the application's navigation
 * controller on a click. Start looks early only when a target is already set; the click handler
 * goes through Page as well, so both share one cached reference and one error flag.
 */
#include "framework/pages/UIButtonNavigateTo.h"

#include "engine/core/Scene.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"

#include <any>

namespace orvanta {

PageBase* UIButtonNavigateTo::Page() {
    if (PageBase* page = _pageBase.Get()) return page;
    engine::SceneObject* target = TargetPanel.Get();
    _pageBase = target ? target->GetComponent<PageBase>() : nullptr;
    // A failed lookup is tried again on the next call, but _reported limits the log to one entry.
    if (!_pageBase && !_reported) {
        _reported = true;
        GetScene().GetLog().Error(std::string("UIButtonNavigateTo: no page on the target ") +
                                      (target ? "\"" + target->GetName() + "\"" : "(none)"),
                                  GetName());
    }
    return _pageBase.Get();
}

void UIButtonNavigateTo::Start() {
    if (TargetPanel) Page();
    _navigate = Click.Subscribe([this](UIButtonSimpleBase*, const engine::EventArgs&) {
        PageBase* page = Page();
        auto& nav = EntryPointBase::NavigationController;
        if (page && nav) nav->NavigateTo(*page, std::any{}, LoadType());
    });
    UIButtonNavigationBase::Start();
}

} // namespace orvanta
