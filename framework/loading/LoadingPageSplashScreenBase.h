#pragma once

#include "engine/core/Component.h"

namespace orvanta {

// The screen that covers a page change made behind a loading screen.
class LoadingPageSplashScreenBase : public engine::Component {
public:
    // Called once by the application when it makes the loading screen.
    virtual void Init() = 0;
};

} // namespace orvanta
