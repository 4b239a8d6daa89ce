#pragma once

#include "framework/pages/UIButtonNavigationBase.h"

namespace orvanta {

// The back button of screens not built from toolkit widgets: it always goes back behind the
// loading screen. OnPointerClick is their plain click; on a toolkit object the button's own
// click (or hold) does the same.
class UIButtonGoBackCanvas : public UIButtonNavigationBase {
public:
    void OnPointerClick() { HandleUsersAction(); }

protected:
    void Start() override;
};

} // namespace orvanta
