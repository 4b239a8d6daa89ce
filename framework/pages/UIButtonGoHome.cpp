/*
 * On Click, asks the navigation controller to return to the start page, using the load type this
 * button reports.
 */
#include "framework/pages/UIButtonGoHome.h"

#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"

namespace orvanta {

void UIButtonGoHome::Start() {
    UIButtonNavigationBase::Start();
    _navigate = Click.Subscribe([this](UIButtonSimpleBase*, const engine::EventArgs&) {
        if (auto& nav = EntryPointBase::NavigationController) nav->GoToStartPage(LoadType());
    });
}

} // namespace orvanta
