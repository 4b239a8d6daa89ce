#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "framework/popup/NotifyHelperBase.h"

#include <memory>
#include <string>

namespace orvanta {

class EntryPointBase;
class ImageNotification;
class NavigationControl;
class NotificationBase;

// The news feed: one message from the publisher for the grown-up, a text with a link or a
// picture of another app, shown at most once a run and never again once followed. The document
// is fetched at start when a news address is set; a failed, slow, oversized or malformed answer
// is one log line and no popup.
class NewsHelper final : public NotifyHelperBase {
public:

    // Made on first use; lives for the process (test harnesses start again with ResetInstance).
    static const std::shared_ptr<NewsHelper>& Instance();
    static void ResetInstance();

    engine::HttpClient::Limits DocumentLimits{64 * 1024, std::chrono::seconds(10)};
    bool IsShowed = false;
    bool IsFetched = false;
    std::shared_ptr<NotificationBase> Notification;

    bool NeedShowPopUp() const override;
    bool ShowPopUp() override;
    bool ShowNotification(NavigationControl& page);

    // Downloads the document at url and keeps the notification it describes (its picture too,
    // for a picture); run on the application object, resumed once a frame.
    static engine::Routine FetchNotification(std::string url, EntryPointBase& application);
    void FetchBackgroundImage(const std::shared_ptr<ImageNotification>& notification, EntryPointBase& application);

private:
    NewsHelper() = default;
    static std::shared_ptr<NewsHelper>& Slot();
    engine::Subscription _closed;
};

} // namespace orvanta
