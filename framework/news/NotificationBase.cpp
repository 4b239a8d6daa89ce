/*
 * Maps a notification to its flag in the options store; the key is NotificationPrefix plus the id,
 * so id "spring" is kept under "notification_spring".
 */
#include "framework/news/NotificationBase.h"

#include "framework/application/EntryPointBase.h"
#include "framework/local-storage/OptionsProviderBase.h"

namespace orvanta {

bool NotificationBase::NeedShowLater() const {
    const auto& options = EntryPointBase::Options;
    return !options || options->IsShowNotificationLater(NotificationId());
}

void NotificationBase::DoNotShowLater() const {
    if (const auto& options = EntryPointBase::Options) options->ShowNotificationLater(NotificationId(), false);
}

} // namespace orvanta
