#pragma once

#include <functional>

namespace orvanta {

// The companion-app banner service of the registry.
class CorvilloBannerHelperBase {
public:
    virtual ~CorvilloBannerHelperBase() = default;
    // Shows the banner; onClose (may be empty) runs once the banner has been left.
    virtual void ShowCorvilloBanner(std::function<void()> onClose, bool useChildLockOkButton) = 0;

protected:
    CorvilloBannerHelperBase() = default;
};

} // namespace orvanta
