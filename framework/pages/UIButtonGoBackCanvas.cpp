/*
 * On Click, goes back through the navigation controller with LoadPage::LoadingPage fixed, so the
 * button's own LoadType() is not consulted.
 */
#include "framework/pages/UIButtonGoBackCanvas.h"

#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"

#include <any>

namespace orvanta {

void UIButtonGoBackCanvas::Start() {
    UIButtonNavigationBase::Start();
    _navigate = Click.Subscribe([](UIButtonSimpleBase*, const engine::EventArgs&) {
        if (auto& nav = EntryPointBase::NavigationController)
            nav->GoBack(std::any{}, EntryPointBase::LoadPage::LoadingPage);
    });
}

} // namespace orvanta
