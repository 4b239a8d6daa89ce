#include "framework/pages/NavigationControl.h"

#include "engine/core/Scene.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"

#include <algorithm>

namespace orvanta {

void NavigationControl::OnOnPageLoaded() {
    IsActiv = true;
    OnPageLoaded.Invoke(this, engine::EventArgs{});
}

void NavigationControl::OnNavigatedTo(const std::any&) {
    if (WaitTimeLoadScreen < 0) WaitTimeLoadScreen = 1;
    const engine::Clock& clock = GetScene().GetClock();
    const double before = clock.RealtimeSeconds();
    LoadTexturesAndMaterials();
    const double took = clock.RealtimeSeconds() - before;
    StartRoutine(LoadWait(std::max(static_cast<double>(WaitTimeLoadScreen) - took, 0.0)));
}

engine::Routine NavigationControl::LoadWait(double seconds) {
    co_await engine::WaitSeconds(seconds);
    co_await engine::EndOfFrame();
    OnOnPageLoaded();
}

void NavigationControl::OnNavigatedFrom() { IsActiv = false; }

void NavigationControl::OnNavigatedFromCompleted() {}

void NavigationControl::Update() {
    if (!GetScene().GetInput().GetKeyDown(engine::KeyCode::Escape)) return;
    EntryPointBase* app = EntryPointBase::Current.Get();
    NavigationControllerBase* nav = EntryPointBase::NavigationController.get();
    if (!app || !nav) return;
    // Only the shown page answers the key (during a slide two pages are active).
    if (nav->ActivPage() != this) return;
    if (!nav->CanGoBack() && (app->ShowPromotion || app->ShowCorvilloPromo)) {
        app->BackNavigationByEscape = false;
        OfferPromotion();
        return;
    }
    if (app->BackNavigationByEscape) GoBackByEscape();
}

void NavigationControl::OfferPromotion() {
    GetScene().GetLog().Info("promotions are not available yet", GetName());
}

void NavigationControl::GoBackByEscape() {
    if (auto& nav = EntryPointBase::NavigationController) nav->GoBack();
}

} // namespace orvanta
