#pragma once

#include "engine/core/Event.h"
#include "framework/popup/NotifyStatus.h"

namespace orvanta {

// A source of popups the child did not ask for (news, rating). Its manager decides whether
// and when it may show one.
class NotifyHelperBase {
public:
    virtual ~NotifyHelperBase() = default;
    NotifyHelperBase(const NotifyHelperBase&) = delete;
    NotifyHelperBase& operator=(const NotifyHelperBase&) = delete;

    int Priority = 0; // larger shows earlier
    NotifyStatus Status = NotifyStatus::Optional;
    // Raised when the popup this source showed has closed.
    engine::Event<> PopUpClosedEvent;

    virtual void Init() {}
    // Shows the popup now; false when the source declines after all.
    virtual bool ShowPopUp() = 0;
    virtual bool NeedShowPopUp() const = 0;
    // Releases what was prepared for a popup that will not be shown in this run.
    virtual void UnloadResourcesIfNotShown() {}
    virtual void OnPopUpClosedEvent() { PopUpClosedEvent.Invoke(); }

protected:
    NotifyHelperBase() = default;
};

} // namespace orvanta
