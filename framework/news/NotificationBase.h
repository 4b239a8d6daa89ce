#pragma once

#include "engine/core/Event.h"

#include <string>

namespace orvanta {

class NavigationControl;

// One message of the news feed. It remembers in the options store whether the grown-up has
// followed it, so a followed message is not shown again.
class NotificationBase {
public:
    static constexpr const char* NotificationPrefix = "notification_";

    virtual ~NotificationBase() = default;
    NotificationBase(const NotificationBase&) = delete;
    NotificationBase& operator=(const NotificationBase&) = delete;

    // Raised when this notification's popup has closed.
    engine::Event<> PopUpClosed;

    const std::string& Type() const { return _type; }
    const std::string& Id() const { return _id; }

    virtual void OnPopUpClosed() { PopUpClosed.Invoke(); }
    // Opens the popup over the page; false when there is nothing to show after all.
    virtual bool Show(NavigationControl& page) = 0;

    // True until DoNotShowLater has been stored for this notification (and when no options store
    // is registered).
    bool NeedShowLater() const;
    void DoNotShowLater() const;

protected:
    NotificationBase(std::string id, std::string type) : _id(std::move(id)), _type(std::move(type)) {}

private:
    std::string NotificationId() const { return NotificationPrefix + _id; }

    std::string _id;
    std::string _type;
};

} // namespace orvanta
