#pragma once

#include "engine/core/Event.h"
#include "framework/news/NotificationBase.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace orvanta {

// A picture of another app: its button (behind the child lock) opens that app's store page.
// Nothing is shown until the picture has arrived.
class ImageNotification final : public NotificationBase {
public:
    ImageNotification(std::string id, std::string type, std::string prefix, std::string freePackage,
                      std::string paidPackage, std::string backgroundUrl);

    std::string FreePackage;
    std::string PaidPackage; // kept, not used
    std::string Prefix;
    std::string BackgroundUrl;
    std::shared_ptr<engine::Texture> Background; // null until fetched

    bool Show(NavigationControl& page) override;

private:
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace orvanta
