/*
 * On Click, goes back through the navigation controller with this button's own LoadType(), and
 * does nothing while there is no controller.
 */
#include "framework/pages/UIButtonGoBack.h"

#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"

#include <any>

namespace orvanta {

void UIButtonGoBack::Start() {
    UIButtonNavigationBase::Start();
    _navigate = Click.Subscribe([this](UIButtonSimpleBase*, const engine::EventArgs&) {
        if (auto& nav = EntryPointBase::NavigationController) nav->GoBack(std::any{}, LoadType());
    });
}

} // namespace orvanta
