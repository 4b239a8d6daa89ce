#pragma once

#include <functional>

namespace orvanta {

// The four ways an ease-in core curve f is turned into an eased progress.
struct EasingModes {
    using Core = std::function<float(float)>;

    static float EaseIn(float timeProgress, const Core& function);
    static float EaseOut(float timeProgress, const Core& function);
    static float EaseInOut(float timeProgress, const Core& function);
    static float EaseOutIn(float timeProgress, const Core& function);
};

} // namespace orvanta
