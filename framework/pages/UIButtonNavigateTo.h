#pragma once

#include "engine/core/Ref.h"
#include "framework/pages/UIButtonNavigationBase.h"

namespace engine {
class SceneObject;
}

namespace orvanta {

class PageBase;

// Opens the page on TargetPanel. Without a page there it logs once at start and ignores clicks.
class UIButtonNavigateTo : public UIButtonNavigationBase {
public:
    engine::Ref<engine::SceneObject> TargetPanel;

protected:
    void Start() override;

private:
    engine::Ref<PageBase> _pageBase;
};

} // namespace orvanta
