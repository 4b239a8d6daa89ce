#include "framework/pages/UIButtonNavigateTo.h"

#include "engine/core/Scene.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"

#include <any>

namespace orvanta {

void UIButtonNavigateTo::Start() {
    engine::SceneObject* target = TargetPanel.Get();
    _pageBase = target ? target->GetComponent<PageBase>() : nullptr;
    if (!_pageBase)
        GetScene().GetLog().Error(std::string("UIButtonNavigateTo: no page on the target ") +
                                      (target ? "\"" + target->GetName() + "\"" : "(none)"),
                                  GetName());
    _navigate = Click.Subscribe([this](UIButtonSimpleBase*, const engine::EventArgs&) {
        PageBase* page = _pageBase.Get();
        auto& nav = EntryPointBase::NavigationController;
        if (page && nav) nav->NavigateTo(*page, std::any{}, LoadType());
    });
    UIButtonNavigationBase::Start();
}

} // namespace orvanta
