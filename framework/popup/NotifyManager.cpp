/*
 * Shows notification popups one at a time, with each close asking for the next. Init subscribes to
 * the sources' close events, so Notifies must be filled before it runs.
 */
#include "framework/popup/NotifyManager.h"

#include <algorithm>

namespace orvanta {

void NotifyManager::Init() {
    _showedOptionalSequentallyCount = 1;
    _closed.clear();
    for (const auto& source : Notifies) {
        if (!source) continue;
        source->Init();
        _closed.push_back(source->PopUpClosedEvent.Subscribe([this] {
            SetPopUpIsShowing(false);
            ShowPopUps(false);
        }));
    }
}

void NotifyManager::ShowPopUps(bool runOnlyOnce) {
    if (runOnlyOnce && _isFirstPopupShown) return;
    _isFirstPopupShown = true;

    std::vector<std::shared_ptr<NotifyHelperBase>> wanting;
    for (const auto& source : Notifies)
        if (source && source->NeedShowPopUp()) wanting.push_back(source);
    // The sort is ascending and the last entry is picked, so of two equal priorities the later one
    // in Notifies goes first.
    std::stable_sort(wanting.begin(), wanting.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    // The counter starts at 1 and the limit is 1: one optional popup raises it to 2, which ends
    // the run.
    if (wanting.empty() || _showedOptionalSequentallyCount > MaxOptionalSequentCount) {
        UnloadUnshowedResources();
        return;
    }
    std::shared_ptr<NotifyHelperBase> picked = wanting.back();
    // Removal before showing means that a source which declines cannot be picked again by the
    // recursive call.
    Notifies.erase(std::find(Notifies.begin(), Notifies.end(), picked));
    if (!picked->ShowPopUp()) {
        SetPopUpIsShowing(false);
        ShowPopUps(false);
        return;
    }
    SetPopUpIsShowing(true);
    if (picked->Status == NotifyStatus::Optional) ++_showedOptionalSequentallyCount;
}

void NotifyManager::UnloadUnshowedResources() {
    for (const auto& source : Notifies)
        if (source) source->UnloadResourcesIfNotShown();
}

} // namespace orvanta
