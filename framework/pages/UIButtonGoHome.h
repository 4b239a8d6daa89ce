#pragma once

#include "framework/pages/UIButtonNavigationBase.h"

namespace orvanta {

// Goes straight back to the start page.
class UIButtonGoHome : public UIButtonNavigationBase {
protected:
    void Start() override;
};

} // namespace orvanta
