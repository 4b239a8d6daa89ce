#pragma once

#include "framework/pages/UIButtonNavigationBase.h"

namespace orvanta {

// The back button of screens built without the toolkit: it answers a plain pointer click and
// always goes back behind the loading screen.
class UIButtonGoBackCanvas : public UIButtonNavigationBase {
public:
    void OnPointerClick();
};

} // namespace orvanta
