#include "framework/application/ApplicationBase.h"

#include "engine/core/Scene.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"
#include "framework/popup/NotifyManager.h"

namespace orvanta {

NavigationControllerBase& ApplicationBase::InitNavigationController() {
    PageBase* start = StartPage.Get();
    if (!start) {
        GetScene().GetLog().Error("the application has no start page", GetName());
        throw std::logic_error("the application has no start page");
    }
    NavigationController = std::make_shared<orvanta::NavigationController>(*start);
    return *NavigationController;
}

UIButtonSimple& ApplicationBase::CreateUiButtonSimple(engine::SceneObject& object) {
    return object.AddComponent<UIButtonSimple>();
}

UIButtonLockable& ApplicationBase::CreateUiButtonLockable(engine::SceneObject& object) {
    return object.AddComponent<UIButtonLockable>();
}

void ApplicationBase::SetStartPage(engine::SceneObject& startPageGo) {
    StartPage = startPageGo.GetComponent<PageBase>();
}

void ApplicationBase::Start() {
    EntryPointBase::Start();
    // With a splash shown, its fade starts the app; a splash that could not be made does not.
    if (SplashScreen || !StartPage) return;
    // Only the first load of the start page starts the app.
    _startPageLoaded = StartPage->OnPageLoaded.Subscribe([this](NavigationControl*, const engine::EventArgs&) {
        _startPageLoaded.Release();
        OnAppStarted();
    });
}

void ApplicationBase::OnAppStarted() {
    EntryPointBase::OnAppStarted();
    if (InitAppNotifyManager) InitAppNotifyManager->ShowPopUps();
}

} // namespace orvanta
