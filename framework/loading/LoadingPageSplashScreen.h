#pragma once

#include "framework/loading/LoadingPageSplashScreenBase.h"

#include <functional>

namespace orvanta {

// Runs OnRenderFirstly once per showing, in the first frame step after the screen has been
// drawn at least once, so the child never sees the half-built next page. Put it on an object
// that draws (its background).
class LoadingPageSplashScreen : public LoadingPageSplashScreenBase {
public:
    std::function<void()> OnRenderFirstly;

    void Init() override {}

protected:
    void OnEnable() override;
    void OnDrawn() override;
    void Update() override;

private:
    int _renderCount = 0; // -1: done for this showing
    int _updateCount = 0;
};

} // namespace orvanta
