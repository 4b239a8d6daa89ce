#pragma once

#include <memory>
#include <string>

namespace orvanta {

class INativePlugin;
class NavigationControl;

// What the back key offers on the root page before the app ends: the companion app's banner
// (at most three times, while it is not installed), else one of the publisher's other apps from
// the application's Promos, else nothing and the app ends. Every answer ends the app.
class PromotionsHelper {
public:
    static constexpr const char* PromosImagesPath = "Promotion/";

    // The device's bridge; none: the platform's own.
    explicit PromotionsHelper(std::shared_ptr<INativePlugin> plugin = {});
    ~PromotionsHelper();

    void PreparePromotion(NavigationControl& page);

private:
    // False when nothing could be shown (no catalogue data for the app, no picture).
    bool ShowPromotion(NavigationControl& page, const std::string& promo, const std::string& fullBuildName,
                       const std::string& liteBuildName);

    std::shared_ptr<INativePlugin> _plugin;
};

} // namespace orvanta
