#include "game/scene/DeferredPages.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/pages/NavigationControl.h"

#include <vector>

namespace game {

void DeferredPages::Update() {
    // The first update comes before the first frame is drawn; the pages wait for the next.
    if (!_firstFrameSeen) {
        _firstFrameSeen = true;
        return;
    }
    BuildNow();
}

void DeferredPages::BuildNow() {
    if (_built) return;
    _built = true;
    if (!Build) return;
    const auto build = std::move(Build);
    Build = nullptr;
    engine::Scene& scene = GetScene();
    engine::SceneObject& pages = scene.CreateObject("Pages", &GetTransform());
    pages.SetActive(false);
    build(pages);
    std::vector<orvanta::NavigationControl*> built;
    pages.GetComponentsInChildren<orvanta::NavigationControl>(built, true);
    for (orvanta::NavigationControl* page : built) page->GetSceneObject().SetActive(false);
    pages.SetActive(true);
}

} // namespace game
