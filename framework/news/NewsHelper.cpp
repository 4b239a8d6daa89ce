/*
 * Carries one news message from download to popup. FetchNotification waits for the document, has
 * it parsed, drops a message that was followed before and stores the rest in the single instance;
 * a picture then takes a second download through FetchBackgroundImage. IsFetched is set last, when
 * the message is ready to be asked for. From then on NeedShowPopUp answers true until
 * ShowNotification sets IsShowed.
 */
#include "framework/news/NewsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/news/ImageNotification.h"
#include "framework/news/NewsDocument.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"

namespace orvanta {

std::shared_ptr<NewsHelper>& NewsHelper::Slot() {
    static std::shared_ptr<NewsHelper> instance;
    return instance;
}

const std::shared_ptr<NewsHelper>& NewsHelper::Instance() {
    std::shared_ptr<NewsHelper>& slot = Slot();
    // The constructor is private, so std::make_shared could not reach it; new is called from
    // inside the class instead.
    if (!slot) slot.reset(new NewsHelper());
    return slot;
}

void NewsHelper::ResetInstance() { Slot().reset(); }

bool NewsHelper::NeedShowPopUp() const { return IsFetched && !IsShowed && Notification; }

bool NewsHelper::ShowPopUp() {
    // Before there is a controller or an active page this returns false without touching IsShowed,
    // so the message can still be shown on a later call.
    NavigationControllerBase* nav = EntryPointBase::NavigationController.get();
    NavigationControl* page = nav ? nav->ActivePage() : nullptr;
    return page && ShowNotification(*page);
}

bool NewsHelper::ShowNotification(NavigationControl& page) {
    if (!Notification) return false;
    // Set before the attempt, so a notification whose Show fails is not offered again in this run.
    IsShowed = true;
    // A notification with nothing to show says so, and the queue goes on to the next source.
    if (!Notification->Show(page)) return false;
    // Subscribed only after Show has succeeded. The handle is kept in a member so that it outlives
    // this call.
    _closed = Notification->PopUpClosed.Subscribe([this] { OnPopUpClosedEvent(); });
    return true;
}

// The url is taken by value because the routine is suspended between frames and needs its own
// copy. The application is held by reference and must outlive the routine.
engine::Routine NewsHelper::FetchNotification(std::string url, EntryPointBase& application) {
    engine::Log& log = application.GetScene().GetLog();
    std::string why;
    std::unique_ptr<engine::HttpClient::Request> request = application.Http().Get(url, Instance()->DocumentLimits, &why);
    // A null request means the address was refused before anything was sent, and why holds the
    // reason.
    if (!request) {
        log.Warning("News: the news address " + url + " is not used: " + why);
        co_return;
    }
    log.Info("News: fetching " + url);
    while (!request->Done()) co_await engine::NextFrame();
    engine::HttpClient::Answer& answer = request->Result();
    if (!answer.ok) {
        log.Warning("News: no news from " + url + ": " + answer.error);
        co_return;
    }
    NewsDocument::Result parsed = NewsDocument::Parse(answer.body);
    if (auto* fault = std::get_if<NewsDocument::Fault>(&parsed)) {
        log.Warning("News: the news document from " + url + " is not used: " + fault->what);
        co_return;
    }
    // The fault case has returned above, so the variant holds its first alternative here. Moving
    // it into a shared_ptr lets the picture load refer to it weakly.
    std::shared_ptr<NotificationBase> notification = std::move(std::get<0>(parsed));
    if (!notification->NeedShowLater()) {
        log.Info("News: notification " + notification->Id() + " was followed before; it is not shown again");
        co_return;
    }
    const std::shared_ptr<NewsHelper>& news = Instance();
    // Stored while IsFetched is still false for a first fetch, so a picture notification is not
    // offered before its download has ended.
    news->Notification = notification;
    if (auto image = std::dynamic_pointer_cast<ImageNotification>(notification)) {
        log.Info("News: Creating image notification id = " + image->Id());
        news->FetchBackgroundImage(image, application);
    } else {
        log.Info("News: text notification id = " + notification->Id() + " is ready");
        news->IsFetched = true;
    }
}

void NewsHelper::FetchBackgroundImage(const std::shared_ptr<ImageNotification>& notification,
                                      EntryPointBase& application) {
    engine::Log& log = application.GetScene().GetLog();
    log.Info("News: Starting fetching background image...");
    // The load holds only weak pointers, so a slow download keeps neither the notification nor the
    // helper alive.
    std::weak_ptr<ImageNotification> weak = notification;
    // The answer may come after a test harness has started a fresh feed: it then goes nowhere.
    std::weak_ptr<NewsHelper> self = Slot();
    application.BackgroundLoadImage(
        notification->BackgroundUrl, [self, weak, &log](std::shared_ptr<engine::Texture> texture) {
            log.Info("News: Background is fetched. Image = " + (texture ? texture->GetName() : std::string()));
            const std::shared_ptr<NewsHelper> news = self.lock();
            if (!news) return;
            if (auto image = weak.lock(); image && texture) image->Background = std::move(texture);
            // Set even when no texture came. Show then finds Background null and returns false, so
            // a failed picture does not leave the message waiting for ever.
            news->IsFetched = true;
        });
}

} // namespace orvanta
