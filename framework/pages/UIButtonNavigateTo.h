#pragma once

#include "engine/core/Ref.h"
#include "framework/pages/UIButtonNavigationBase.h"

namespace engine {
class SceneObject;
}

namespace orvanta {

class PageBase;

// Opens the page on TargetPanel. A target without a page is logged once at start and its
// clicks are ignored. A target set after start (a page built later) is looked up on the
// first click; one still missing then is logged once.
class UIButtonNavigateTo : public UIButtonNavigationBase {
public:
    engine::Ref<engine::SceneObject> TargetPanel;

protected:
    void Start() override;

private:
    PageBase* Page();

    engine::Ref<PageBase> _pageBase;
    bool _reported = false;
};

} // namespace orvanta
