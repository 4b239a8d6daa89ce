/*
 * Evaluates one of four parabolas over reversed time and flips the result, so the core's small
 * bounces come first.
 */
#include "framework/animations/BounceEase.h"

namespace orvanta {

float BounceEase::Function(float t) const {
    const float u = 1.0f - t;
    float b;
    if (u < 0.36363637f) {
        b = 7.5625f * u * u;
    } else if (u < 0.72727275f) {
        const float w = u - 0.54545456f;
        b = 7.5625f * w * w + 0.75f;
    } else if (static_cast<double>(u) < 0.9090909090909091) {
        const float w = u - 0.8181818f;
        b = 7.5625f * w * w + 0.9375f;
    } else {
        const float w = u - 0.95454544f;
        b = 7.5625f * w * w + 0.984375f;
    }
    // At t = 1, u and b are 0, giving 1.
    return 1.0f - b;
}

} // namespace orvanta
