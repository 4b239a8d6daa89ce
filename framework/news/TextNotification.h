#pragma once

#include "engine/core/Event.h"
#include "framework/news/NotificationBase.h"

#include <vector>

namespace orvanta {

// A message with a title, a text and a link: OK (behind the child lock) opens the link, Cancel
// closes the popup.
class TextNotification final : public NotificationBase {
public:
    TextNotification(std::string id, std::string type, std::string title, std::string text, std::string okText,
                     std::string okAction, std::string cancelText);

    const std::string& Title() const { return _title; }
    const std::string& Text() const { return _text; }
    const std::string& OkText() const { return _okText; }
    const std::string& OkAction() const { return _okAction; }
    const std::string& CancelText() const { return _cancelText; }

    bool Show(NavigationControl& page) override;

private:
    std::string _title;
    std::string _text;
    std::string _okText;
    std::string _okAction;
    std::string _cancelText;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace orvanta
