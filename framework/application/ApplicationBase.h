#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/application/EntryPointBase.h"

namespace orvanta {

class PageBase;

// The toolkit flavour of the application object: it knows the start page. Without a splash
// screen the app counts as started when the start page first reports itself loaded.
class ApplicationBase : public EntryPointBase {
public:
    engine::Ref<PageBase> StartPage;

    UIButtonSimple& CreateUiButtonSimple(engine::SceneObject& object) override;
    UIButtonLockable& CreateUiButtonLockable(engine::SceneObject& object) override;
    NavigationControllerBase& InitNavigationController() override;
    void SetStartPage(engine::SceneObject& startPageGo) override;

protected:
    void Start() override;
    void OnAppStarted() override;

private:
    engine::Subscription _startPageLoaded;
};

} // namespace orvanta
