/*
 * Counts draws and updates per showing; the first update after a draw runs the callback, and -1
 * then parks both counters until the next OnEnable.
 */
#include "framework/loading/LoadingPageSplashScreen.h"

namespace orvanta {

void LoadingPageSplashScreen::OnEnable() {
    _renderCount = 0;
    _updateCount = 0;
}

void LoadingPageSplashScreen::OnDrawn() {
    if (_renderCount != -1) ++_renderCount;
}

void LoadingPageSplashScreen::Update() {
    if (_updateCount == -1) return;
    ++_updateCount;
    if (_renderCount > 0 && _updateCount > 0) {
        _renderCount = -1;
        _updateCount = -1;
        if (OnRenderFirstly) {
            auto action = OnRenderFirstly; // the action may replace itself
            action();
        }
    }
}

} // namespace orvanta
