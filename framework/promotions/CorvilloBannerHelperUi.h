#pragma once

#include "framework/promotions/CorvilloBannerHelperBase.h"

namespace orvanta {

// The banner as the toolkit's simple image popup (the application's CorvilloPopUpTemplate): Yes,
// behind the child lock, opens the companion app's store page and ends the offers; Cancel closes.
class CorvilloBannerHelperUi final : public CorvilloBannerHelperBase {
public:
    // useChildLockOkButton is not used: Yes always has the child lock.
    void ShowCorvilloBanner(std::function<void()> onClose, bool useChildLockOkButton) override;
};

} // namespace orvanta
