#pragma once

#include "framework/pages/UIButtonNavigationBase.h"

namespace orvanta {

// Goes back one page (closing the newest popup first).
class UIButtonGoBack : public UIButtonNavigationBase {
protected:
    void Start() override;
};

} // namespace orvanta
