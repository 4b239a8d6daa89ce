/*
 * Derives mirrored and two-half shapes from one core by remapping its input and output.
 */
#include "framework/animations/EasingModes.h"

namespace orvanta {

float EasingModes::EaseIn(float t, const Core& f) { return f(t); }

float EasingModes::EaseOut(float t, const Core& f) { return 1.0f - f(1.0f - t); }

float EasingModes::EaseInOut(float t, const Core& f) {
    if (t < 0.5f) return 0.5f * f(t + t);
    // With a core of t * t, 0.75 gives 0.5 * (1 - 0.25) + 0.5 = 0.875.
    return 0.5f * (1.0f - f(1.0f - (t - 0.5f) * 2.0f)) + 0.5f;
}

float EasingModes::EaseOutIn(float t, const Core& f) {
    if (t < 0.5f) return 0.5f * (1.0f - f(1.0f - (t + t)));
    return 0.5f * f((t - 0.5f) * 2.0f) + 0.5f;
}

} // namespace orvanta
