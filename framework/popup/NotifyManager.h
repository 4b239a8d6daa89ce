#pragma once

#include "engine/core/Event.h"
#include "framework/popup/NotifyHelperBase.h"

#include <memory>
#include <vector>

namespace orvanta {

// A queue of notification sources. A run shows the wanted popups by priority, one after
// another as each closes; required ones chain, and the first optional one ends the run after
// it closes, so the child meets at most one optional popup in a row. A source is offered at
// most once per manager.
class NotifyManager {
public:
    static constexpr int MaxOptionalSequentCount = 1;

    std::vector<std::shared_ptr<NotifyHelperBase>> Notifies; // filled by the owner before Init

    NotifyManager() = default;
    virtual ~NotifyManager() = default;
    NotifyManager(const NotifyManager&) = delete;
    NotifyManager& operator=(const NotifyManager&) = delete;

    static bool PopUpIsShowing() { return _popUpIsShowing; }
    static void ResetPopUpIsShowing() { _popUpIsShowing = false; }

    void Init();
    // Acts only on its first call in the life of the manager.
    void ShowPopUps() { ShowPopUps(true); }
    virtual void ShowPopUps(bool runOnlyOnce);
    void ResetShowsCounter() { _showedOptionalSequentallyCount = 1; }

protected:
    static void SetPopUpIsShowing(bool showing) { _popUpIsShowing = showing; }
    void UnloadUnshowedResources();

private:
    static inline bool _popUpIsShowing = false;
    int _showedOptionalSequentallyCount = 1;
    bool _isFirstPopupShown = false;
    std::vector<engine::Subscription> _closed;
};

} // namespace orvanta
