/*
 * Compares the screen's orientation with the last one seen on each frame and raises the shared
 * event on a difference.
 */
#include "framework/layout/OrientationManager.h"

#include "engine/core/Scene.h"

#include <string>

namespace orvanta {

void OrientationManager::Start() {
    // Taken from the screen so that the initial orientation is not announced as a change.
    _orientation = GetScene().GetScreen().Orientation();
}

void OrientationManager::Update() {
    const engine::ScreenOrientation now = GetScene().GetScreen().Orientation();
    if (_debugMode)
        GetScene().GetLog().Info(
            "Screen.orientation = " + std::string(engine::Screen::OrientationName(now)), GetName());
    if (now == _orientation) return;
    _orientation = now;
    orientationChangedEvent.Invoke(now);
}

} // namespace orvanta
