#pragma once

#include "framework/promotions/CorvilloBannerHelperBase.h"

#include <memory>

namespace orvanta {

class INativePlugin;

// The banner as the toolkit's simple image popup (the application's CorvilloPopUpTemplate): Yes,
// behind the child lock, opens the companion app's store page and ends the offers; Cancel closes.
class CorvilloBannerHelperUi final : public CorvilloBannerHelperBase {
public:
    // The device's bridge; none: the platform's own, taken when the banner first shows.
    explicit CorvilloBannerHelperUi(std::shared_ptr<INativePlugin> plugin = {}) : _plugin(std::move(plugin)) {}

    // useChildLockOkButton is not used: Yes always has the child lock.
    void ShowCorvilloBanner(std::function<void()> onClose, bool useChildLockOkButton) override;

private:
    std::shared_ptr<INativePlugin> _plugin;
};

} // namespace orvanta
