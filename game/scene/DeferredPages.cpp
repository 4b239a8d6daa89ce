#include "game/scene/DeferredPages.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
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
    const engine::Input& input = GetScene().GetInput();
    if (input.TouchCount() > 0 || input.GetMouseButton(0)) {
        BuildNow(); // whatever the pointer reaches must be there
        return;
    }
    RunStep();
}

void DeferredPages::BuildNow() {
    while (!_built) RunStep();
}

void DeferredPages::RunStep() {
    if (_built) return;
    if (!_pages) {
        _pages = &GetScene().CreateObject("Pages", &GetTransform());
        _pages->SetActive(false);
    }
    if (_next < Steps.size()) {
        // The step is let go once run: what it captured is not needed again.
        const Step step = std::move(Steps[_next]);
        Steps[_next++] = nullptr;
        if (step) step(*_pages);
        if (_next < Steps.size()) return;
    }
    _built = true;
    Steps.clear();
    std::vector<orvanta::NavigationControl*> built;
    _pages->GetComponentsInChildren<orvanta::NavigationControl>(built, true);
    for (orvanta::NavigationControl* page : built) page->GetSceneObject().SetActive(false);
    _pages->SetActive(true);
}

} // namespace game
